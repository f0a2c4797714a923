#pragma once

#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "foundation/lists/mvc_recy_grid_scroll.h"
#include "foundation/lists/mvc_recy_scroll.h"

/// How a screen drives the list and grid wrappers, each with a handful of texts. No scene carries
/// them.
namespace game {

/// The part of a list item that shows its text.
class RecyListViewItemCompExamp : public engine::Component {
public:
    engine::Ref<engine::Label> txtData;

    void LoadData(const std::string& text) { txtData->SetText(text); }
};

/// The part of a grid cell that shows its title.
class RecyGridViewItemCompExamp : public engine::Component {
public:
    engine::Ref<engine::Label> txt_title;

    void LoadUI(const std::string& text) { txt_title->SetText(text); }
};

/// Fills its list with five texts when it starts, and shows them through the wrapper.
class RecyListViewExamp : public engine::Component {
public:
    engine::Ref<Frameworks::MVC::MVCRecyScroll> mvcRecyScroll;
    std::vector<std::string> listData;

    void Reload();

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnNotification(const std::string& name, const Frameworks::MVC::NotificationData& data);
};

/// Fills its list with nine texts when it starts, and shows them each time it is enabled: the
/// first enabling comes before the start, so they show only from the next one on.
class RecyGridViewExamp : public engine::Component {
public:
    engine::Ref<Frameworks::MVC::MVCRecyGridScroll> RecyScrollGrid;
    std::vector<std::string> listData;

    void Reload();

private:
    void OnEnable() override { Reload(); }
    void OnStart() override;
    void OnNotification(const std::string& name, const Frameworks::MVC::NotificationData& data);
};

}  // namespace game
