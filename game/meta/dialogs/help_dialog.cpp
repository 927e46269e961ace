/*
 * Shows one numbered page at a time and finds its texts by number, so page 2 reads
 * HelpDialog_Subtitle_2 and HelpDialog_Content_2. Both paging operations and each opening go
 * through SetPage.
 */
#include "game/meta/dialogs/help_dialog.h"

#include "engine/core/fields.h"
#include "engine/core/strings.h"
#include "engine/ui/text.h"
#include "sdk/foundation/title/title_manager.h"
#include "sdk/presentation/localization/localization.h"

void HelpDialog::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("SubtitleLabel", SubtitleLabel);
    fields("ContentLabel", ContentLabel);
    fields("Pictures", Pictures);
    fields("PageLabel", PageLabel);
    fields.Operation("NextPage", this, &HelpDialog::NextPage);
    fields.Operation("PreviousPage", this, &HelpDialog::PreviousPage);
    fields.Operation("SetPage", this, &HelpDialog::SetPage);
}

void HelpDialog::OnEnable() {
    // Missing or unreadable title data gives 0.
    maxPages_ = ParseNumber<int>(TitleManager::Instance()->GetFromTitleData("help_pages")).value_or(0);
    SetPage(currentPage_);
}

void HelpDialog::SetPage(int pageIndex) {
    // The number is taken as given. Wrapping is left to the callers: with 5 pages, NextPage turns
    // 5 into 1.
    currentPage_ = pageIndex;
    SubtitleLabel->SetText(Localization::Get(fmt::format("HelpDialog_Subtitle_{}", pageIndex)));
    ContentLabel->SetText(Localization::Get(fmt::format("HelpDialog_Content_{}", pageIndex)));
    if (PageLabel) PageLabel->SetText(fmt::format("{} / {}", pageIndex, maxPages_));
    if (!Pictures) return;
    // Sibling indexes start at 0, so page 3 shows the child at index 2.
    for (GameObject* picture : Pictures->Children())
        picture->SetActive(picture->SiblingIndex() + 1 == pageIndex);
}
