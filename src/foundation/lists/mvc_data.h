#pragma once

namespace game::Frameworks::MVC {

/// The data behind a view of a list wrapper; it holds nothing of its own.
class MVCData {};

}  // namespace game::Frameworks::MVC
