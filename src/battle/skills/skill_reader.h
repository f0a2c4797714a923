#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "battle/skills/skill.h"

/// Skill assets, whose format docs/skills.md describes.
namespace game {

/// Throws `engine::ResourceError`, which names the source and the line, when the text is broken.
std::shared_ptr<Skill> ReadSkill(std::string_view text, std::string sourceName);
/// Null when there is no such resource, or a broken one, which is reported as a failure.
std::shared_ptr<Skill> LoadSkill(std::string_view path);

/// The ultimate skill of a turret's or a zombie's table row. The game ships none.
template <class Record>
std::shared_ptr<Skill> GetSkill(const Record& record) {
    return LoadSkill(record.SkillPath());
}

}  // namespace game
