// A stack of panels, driven through PanelsEvents. It owns its overlay and every panel it has shown: each
// is taken from the pool once and then kept. Sequences wait in real time and may overlap.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "sdk/presentation/panels/panel_model.h"

namespace TalwickSdk {

class ObjectPool;
class Overlay;

class PanelsManager : public Component {
public:
    /// The back key went down with nothing open.
    static inline Event<> OnAttemptToExit;
    /// How many sheets that lie over every panel are open. While there is one, it answers the back key, and
    /// the panel beneath stays.
    static inline int SheetsAbove = 0;

    /// Only manager 0 reads the back key.
    int ID = 0;
    bool UseOverlay = false;
    float OverlayAlpha = 0.5F;
    bool OverlayWithAnimation = false;
    std::vector<PanelConfigModel> Panels;
    Ref<ObjectPool> UIPool;
    bool UseExitPanel = true;
    bool UseBackButton = true;

    void Describe(Fields& fields) override;

    /// The top of the stack, or null. A panel joins the stack when it has finished showing.
    virtual const PanelModel* GetActivePanel() const;
    virtual void Back(int pm);
    /// Goes back if `panel` is the top. One that is still on its way in goes back once it is in, so that a
    /// button tapped during its entrance does all it says; if it is asked for again meanwhile, once the
    /// last of those showings is in.
    void Close(const PanelGameObject& panel);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    /// The back key.
    void OnUpdate() override;

    virtual void ShowPanelController(int pmId);
    virtual void HidePanelController(int pmId);

    virtual void ShowNewPanel(const PanelConfigModel& panel, PanelBehavior previousPanelBehavior,
                              const PanelAction& preAction, const PanelAction& postAction, int pmId);
    virtual void ShowOrInstantiate(const std::string& panelName, PanelBehavior previousPanelBehavior,
                                   const PanelAction& preAction, const PanelAction& postAction, int pmId);
    virtual bool IsSamePanel(const std::string& panelName) const;
    virtual void SeeSizeConstraints(GameObject& instance, const PanelModel& panelToShow);

    virtual Routine ShowOrInstantiate(std::string panelName, int pmId, PanelBehavior previousPanelBehavior,
                                      PanelAction preAction, PanelAction postAction);
    virtual Routine Show(PanelModel* panel, int pmId, bool playAnimation);
    virtual Routine Hide(PanelModel* panel, int pmId, const PanelModel* nextPanel);
    virtual Routine BackCoroutine();

    virtual void CreateOverlay();
    virtual void OverlayIn(const PanelGameObject& panel);
    virtual void OverlayOut(const PanelGameObject& panel);
    virtual int OverlaysActive() const;
    virtual void ShowOverlay(int pmId, float duration);
    virtual void HideOverlay(int pmId, float duration);

private:
    PanelModel* Top() const { return panelStack_.empty() ? nullptr : panelStack_.back(); }
    PanelModel* FindCached(const std::string& panelName);
    const PanelConfigModel* FindConfig(const std::string& panelName) const;
    Routine Instantiate(PanelConfigModel config);
    Routine MakeWayFor(const PanelModel* nextPanel, PanelBehavior behavior, int pmId);
    /// Hides, but only waits for a panel that asks for it.
    Routine BeginHide(PanelModel* panel, int pmId, const PanelModel* nextPanel);

    std::deque<PanelModel> panels_;
    /// The top is last. A panel may be on it twice.
    std::vector<PanelModel*> panelStack_;
    std::deque<QueuedPanel> panelsQueued_;
    Ref<PanelGameObject> panelHiding_;
    Ref<Overlay> overlay_;
    bool isQueueAsyncLoading_ = false;
    unsigned showsBegun_ = 0;
    /// One entry for each showing that has begun and has not ended yet: a panel asked for again while it
    /// comes in is on it twice.
    std::vector<const PanelModel*> arriving_;
    std::vector<const PanelModel*> closeOnArrival_;
};

}  // namespace TalwickSdk
