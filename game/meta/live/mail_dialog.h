// The mailbox's panel. It owns a row for each mail, made afresh whenever it opens. A mail's texts are
// "Mail_Title_<id>" and "Mail_Body_<id>".
#pragma once

#include "engine/scene/scene.h"
#include "game/prelude.h"

namespace Engine {
class Text;
}

class RewardTile;

class MailRow : public Component {
public:
    Ref<Text> TitleLabel;
    Ref<Text> BodyLabel;
    Ref<RewardTile> Reward;
    Ref<GameObject> ClaimButton;
    Ref<GameObject> ClaimedLabel;

    void Describe(Fields& fields) override;

    void Show(int mailId);
    /// Only pays for a mail that is unopened.
    void Claim();

private:
    int mailId_ = 0;
};

class MailDialog : public Component {
public:
    Ref<GameObject> Rows;
    Asset<Template> RowTemplate;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
};
