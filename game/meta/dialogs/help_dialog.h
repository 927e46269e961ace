// How to play, page by page. The title data "help_pages" says how many there are. It keeps its page from
// one opening to the next.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Engine {
class Text;
}

class HelpDialog : public Component {
public:
    Ref<Text> SubtitleLabel;
    Ref<Text> ContentLabel;
    /// Its children are the pages' pictures, in order. May be empty.
    Ref<GameObject> Pictures;
    /// "2 / 5". May be empty.
    Ref<Text> PageLabel;

    void Describe(Fields& fields) override;

    void NextPage() { SetPage(currentPage_ < maxPages_ ? currentPage_ + 1 : 1); }
    void PreviousPage() { SetPage(currentPage_ > 1 ? currentPage_ - 1 : maxPages_); }
    /// Pages are counted from 1.
    void SetPage(int pageIndex);

protected:
    /// On every opening, since the language may have changed.
    void OnEnable() override;

private:
    int currentPage_ = 1;
    int maxPages_ = 0;
};
