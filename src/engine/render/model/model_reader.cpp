/*
 * Carries out a model's text line by line and collects shapes, parts and clips in a ModelDraft,
 * whose Finish gives the Model. RunStatement tries a shape first, then calls the keyword's method,
 * which reads its own words and runs any body through RunBody or RunCopies. A body gets a Scope
 * linked to the one around it, so names are looked up outwards and end with their body. The
 * palette runs first, and its scope lies outside those of the model and of used files. The draft,
 * random generator, statement count and depth are shared by the whole read.
 */
#include <algorithm>
#include <map>

#include <fmt/core.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/random.h"
#include "engine/render/model/model_draft.h"
#include "engine/render/model/solid_reader.h"
#include "engine/storage/resources.h"
#include "engine/storage/text_reader.h"

namespace engine {
namespace {

constexpr int MostCopies = 1000;
constexpr int MostStatements = 100'000;
constexpr int DeepestNesting = 64;

/// What a statement finds around it. Each body has its own, which ends with it.
struct Scope {
    ModelFrame frame;
    NamedValues values;
    /// Each stands before its body.
    std::map<std::string, TextReader, std::less<>> definitions;
    /// What `use` passed and no `param` has taken yet.
    NamedValues::Table* arguments = nullptr;
    /// Stands for `*` in a part's name.
    std::string copyName;
    const Scope* outer = nullptr;

    // The result points back at this scope and its values, so this one must outlive it and stay in
    // place. Definitions start empty because Use walks outwards to find the others.
    Scope Inner(const ModelFrame& innerFrame) const {
        return {innerFrame, {&values, {}}, {}, arguments, copyName, this};
    }

    // The value `i` counts from 0 but the name from 1: the third copy has i = 2 and, inside the L
    // half of a mirror, the copy name L3.
    Scope Copy(int index, const Mat4& change) const {
        Scope copy = Inner(frame.Moved(change));
        copy.values.own["i"] = static_cast<float>(index);
        copy.copyName += std::to_string(index + 1);
        return copy;
    }
};

void NextLineOfBlock(TextReader& reader) {
    if (!reader.NextLine()) reader.Fail("\"}\" is missing");
}

// Passes over a body without running it, by counting braces from where the reader stands. Without
// braces the count is 0 at the line's end, so the body is that line; a block goes on until the
// count is back at 0.
void SkipBody(TextReader& reader) {
    for (int open = 0;; NextLineOfBlock(reader)) {
        while (!reader.AtLineEnd()) {
            const std::string_view word = reader.Word("a word");
            open += (word == "{") - (word == "}");
        }
        if (open <= 0) return;
    }
}

/// Carries out a model's text, statement by statement. A body is the rest of a line or a block in
/// braces; it is repeated by reading it again with a copy of the reader.
class ModelReader {
public:
    Model Read(TextReader reader) {
        if (auto text = FindResourceText("Models/palette")) {
            texts["palette"] = std::move(*text);
            RunFile(FileReader(reader, "palette"), palette);
        }
        // Being inside the palette's scope, the model can give a palette name a new value for
        // itself without changing what used files see.
        Scope scope = palette.Inner({});
        RunFile(reader, scope);
        return draft.Finish();
    }

private:
    FormulaReader Values(TextReader& reader, const Scope& scope) {
        return {reader, scope.values, random};
    }

    void RunFile(TextReader reader, Scope& scope) {
        while (reader.NextLine()) RunStatement(reader, scope);
    }

    // The scope comes by value, so what the body sets ends with it. The reader comes by reference
    // and is left at the body's end, where the caller goes on.
    void RunBody(TextReader& reader, Scope scope) {
        if (!reader.Accept("{")) return RunStatement(reader, scope);
        for (NextLineOfBlock(reader); !reader.Accept("}"); NextLineOfBlock(reader)) {
            RunStatement(reader, scope);
        }
    }

    template <class ScopeOfCopy>
    void RunCopies(TextReader& reader, int count, ScopeOfCopy scopeOf) {
        for (int i = 0; i < count; ++i) {
            // Each copy counts by itself, since an empty block has no statements to count: two
            // nested rows of 1000 would otherwise make a million rounds unchecked.
            CountStatement(reader);
            TextReader body = reader;
            RunBody(body, scopeOf(i));
        }
        // The copies moved only their own readers, so this one still stands before the body.
        // Skipping it here also covers a count of 0.
        SkipBody(reader);
    }

    void CountStatement(const TextReader& reader) {
        if (++statements > MostStatements) reader.Fail("the model is too big");
    }

    void RunStatement(TextReader& reader, Scope& scope) {
        using Run = void (ModelReader::*)(TextReader&, Scope&);
        static const std::map<std::string_view, Run> keywords{
            {"part", &ModelReader::Part},       {"in", &ModelReader::In},
            {"group", &ModelReader::Group},     {"mirror", &ModelReader::Mirror},
            {"row", &ModelReader::Row},         {"ring", &ModelReader::Ring},
            {"scatter", &ModelReader::Scatter}, {"seed", &ModelReader::Seed},
            {"if", &ModelReader::If},           {"let", &ModelReader::Let},
            {"param", &ModelReader::Param},     {"define", &ModelReader::Define},
            {"use", &ModelReader::Use},         {"clip", &ModelReader::AddClip}};

        CountStatement(reader);
        if (const auto solid = AcceptSolid(Values(reader, scope))) {
            return draft.AddSolid(*solid, scope.frame);
        }
        const auto keyword = keywords.find(reader.Peek());
        if (keyword == keywords.end()) reader.FailExpecting("a shape or a statement");
        reader.Expect(keyword->first);
        // Counts keywords within keywords, and the 65th level fails. This ends a definition or
        // model that uses itself.
        if (++depth > DeepestNesting) reader.Fail("nested too deeply: does something use itself?");
        (this->*keyword->second)(reader, scope);
        --depth;
    }

    ModelFrame ReadFrame(TextReader& reader, const Scope& scope) {
        Placement placement;
        while (placement.Accept(Values(reader, scope))) continue;
        return scope.frame.Moved(placement.Matrix());
    }

    static std::string ReadPartName(TextReader& reader, const Scope& scope) {
        if (reader.Peek() == "{") reader.FailExpecting("a part's name");
        std::string name(reader.Word("a part's name"));
        // Only the first star is replaced: with the copy name L, `Leg*` becomes LegL.
        if (const auto star = name.find('*'); star != name.npos) {
            name.replace(star, 1, scope.copyName);
        }
        return name;
    }

    void Part(TextReader& reader, Scope& scope) {
        const std::string name = ReadPartName(reader, scope);
        // Names must be unique, except in a merged frame, where the same name may come again.
        if (!scope.frame.merged && draft.HasPart(name)) {
            reader.Fail(fmt::format("there are two parts named \"{}\"", name));
        }
        const ModelFrame pivot = ReadFrame(reader, scope);
        const ModelFrame inside = draft.AddPart(name, pivot, !reader.Accept("shadowless"));
        // The body runs in the frame that AddPart returned, not in the pivot. A part may also end
        // with its line and have no body.
        if (!reader.AtLineEnd()) RunBody(reader, scope.Inner(inside));
    }

    void In(TextReader& reader, Scope& scope) {
        const std::string name = ReadPartName(reader, scope);
        const auto frame = draft.FrameOf(name);
        if (!frame) reader.Fail(fmt::format("there is no part named \"{}\" yet", name));
        // The body starts from the named part's frame, so the placement around the `in` statement
        // does not apply to it.
        RunBody(reader, scope.Inner(*frame));
    }

    void Group(TextReader& reader, Scope& scope) {
        RunBody(reader, scope.Inner(ReadFrame(reader, scope)));
    }

    void Mirror(TextReader& reader, Scope& scope) {
        const int axis = ReadAxis(reader);
        RunCopies(reader, 2, [&](int i) {
            Vec3 flip{1};
            // The first copy stays as written and the second is flipped. On x they get side 1 and
            // -1, and the letters R and L.
            flip[axis] = i == 0 ? 1 : -1;
            Scope copy = scope.Inner(scope.frame.Moved(glm::scale(Mat4{1}, flip)));
            // Signs multiply, so a mirror within a mirror on the same axis cancels out.
            copy.frame.mirrored *= flip;
            copy.values.own["side"] = flip[axis];
            copy.copyName += "RLUDFB"[axis * 2 + i];
            return copy;
        });
    }

    void Row(TextReader& reader, Scope& scope) {
        const int count = Values(reader, scope).Whole(0, MostCopies);
        const Vec3 step = ReadVector(Values(reader, scope));
        RunCopies(reader, count, [&](int i) {
            // Centres the row on the frame's origin: three copies stand at -1, 0 and 1 steps, four
            // at -1.5, -0.5, 0.5 and 1.5.
            return scope.Copy(i, glm::translate(Mat4{1}, step * (i - (count - 1) / 2.0f)));
        });
    }

    void Ring(TextReader& reader, Scope& scope) {
        const int count = Values(reader, scope).Whole(0, MostCopies);
        Vec3 axis{0};
        axis[ReadAxis(reader)] = 1;
        RunCopies(reader, count, [&](int i) {
            // Four copies turn by 0, 90, 180 and 270 degrees. With a count of 0 this does not run,
            // so there is no division by 0.
            return scope.Copy(i, glm::mat4_cast(AngleAxis(360.0f * i / count, axis)));
        });
    }

    void Scatter(TextReader& reader, Scope& scope) {
        const int count = Values(reader, scope).Whole(0, MostCopies);
        const Vec3 box = ReadVector(Values(reader, scope));
        RunCopies(reader, count, [&](int i) {
            // Braces fix the order of the draws as x, y, z, so the same seed gives the same
            // places.
            const Vec3 share{random.Value(), random.Value(), random.Value()};
            return scope.Copy(i, glm::translate(Mat4{1}, box * (share - 0.5f)));
        });
    }

    void Seed(TextReader& reader, Scope& scope) {
        // Replaces the one generator of the whole read, so it also affects draws after this body
        // ends and in files used later.
        random = RandomGenerator(Values(reader, scope).Whole(0, 1'000'000));
    }

    void If(TextReader& reader, Scope& scope) {
        if (Values(reader, scope).Number() == 0) return SkipBody(reader);
        RunBody(reader, scope.Inner(scope.frame));
    }

    std::pair<std::string, NamedValues::Value> ReadAssignment(TextReader& reader, Scope& scope) {
        if (auto assignment = Values(reader, scope).Assignment()) return *assignment;
        reader.FailExpecting("name=value");
    }

    void Let(TextReader& reader, Scope& scope) {
        do {
            const auto [name, value] = ReadAssignment(reader, scope);
            scope.values.own[name] = value;
        } while (!reader.AtLineEnd());
    }

    void Param(TextReader& reader, Scope& scope) {
        do {
            auto [name, value] = ReadAssignment(reader, scope);
            if (scope.arguments) {
                // Taking the argument out of the table lets Use see which ones no `param` wanted.
                // It also means that a second `param` of that name, or the same line in a later
                // copy, gets its default.
                if (const auto given = scope.arguments->extract(name)) value = given.mapped();
            }
            scope.values.own[name] = value;
        } while (!reader.AtLineEnd());
    }

    void Define(TextReader& reader, Scope& scope) {
        const std::string name(reader.Word("the definition's name"));
        // A later definition of the same name replaces this one in the same scope, but only hides
        // it from an inner one.
        scope.definitions.insert_or_assign(name, reader);
        SkipBody(reader);
    }

    void Use(TextReader& reader, Scope& scope) {
        const std::string name(reader.Word("a definition or a model"));
        NamedValues::Table arguments;
        while (const auto argument = Values(reader, scope).Assignment()) {
            arguments[argument->first] = argument->second;
        }
        ModelFrame frame = ReadFrame(reader, scope);
        frame.merged |= reader.Accept("merged");

        // The nearest definition wins, and a file is tried only when no scope has the name.
        const Scope* home = &scope;
        while (home && !home->definitions.contains(name)) home = home->outer;
        // A definition's body sees the names around its definition, not those found only around
        // the `use`; a file sees the palette's. Inner also took that scope's arguments and copy
        // name, so both are replaced: `*` must follow the copy in which `use` stands.
        Scope inner = (home ? *home : palette).Inner(frame);
        inner.arguments = &arguments;
        inner.copyName = scope.copyName;
        TextReader body = home ? home->definitions.at(name) : FileReader(reader, name);
        try {
            home ? RunBody(body, inner) : RunFile(body, inner);
        } catch (const ResourceError& error) {
            reader.Fail(error.what());
        }
        // This can be checked only after the run, because a `param` may stand anywhere in the
        // body.
        if (arguments.empty()) return;
        reader.Fail(fmt::format("{} has no parameter \"{}\"", name, arguments.begin()->first));
    }

    TextReader FileReader(const TextReader& user, const std::string& name) {
        if (!texts.contains(name)) {
            auto text = FindResourceText("Models/" + name);
            if (!text) user.Fail(fmt::format("there is no definition or model \"{}\"", name));
            texts[name] = std::move(*text);
        }
        return {texts[name], fmt::format("Models/{}.model", name)};
    }

    void AddClip(TextReader& reader, Scope& scope) {
        const TextReader origin = reader;
        Clip clip = ReadClip(reader);
        // In a merged frame the clip is dropped, but it still had to be read to move the reader
        // past it.
        if (!scope.frame.merged) draft.AddClip(std::move(clip), origin);
    }

    ModelDraft draft;
    Scope palette;
    /// The files that are used, by their path under Models/.
    std::map<std::string, std::string> texts;
    RandomGenerator random{1};
    int statements = 0;
    int depth = 0;
};

}  // namespace

Model ParseModel(std::string_view text, std::string sourceName) {
    return ModelReader().Read({text, std::move(sourceName)});
}

}  // namespace engine
