#include "engine/inspect.h"

#include "core/aarray.h"
#include "core/list.h"
#include "core/numtext.h"
#include "engine/canvas.h"
#include "engine/pen.h"
#include "engine/runstate.h"
#include "lang/eval.h"
#include "lang/parser.h"
#include "lang/program.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;
// Containers inside containers are listed this deep; deeper ones show their value only.
constexpr int kInspectDepth = 8;

std::string ElementName(std::string_view key) {
    std::string out = "{";
    RenderQuoted(out, key, BarRule::Keep);
    out += '}';
    return out;
}

SX_InspectRow Row(std::string name, SX_Var& value, int depth = 0) {
    SX_InspectRow row;
    row.name = std::move(name);
    row.value = ValueDisplayText(value);
    if (depth >= kInspectDepth) return row;
    if (value.tag() == VarTag::List) {
        SX_List& list = *value.list();
        const int32_t listed = std::min<int32_t>(list.Length(), kInspectElements);
        for (int32_t i = 0; i < listed; ++i) {
            // A number is shown from a value of its own: a compact list stays compact.
            double number;
            SX_VarPtr shown = list.NumberAt(i, &number) ? SX_Var::MakeNumber(number) : nullptr;
            if (SX_Var* element = shown ? shown.get() : list.Peek(i))
                row.children.push_back(Row("[" + std::to_string(i) + "]", *element, depth + 1));
        }
        row.omitted = list.Length() - listed;
    } else if (value.tag() == VarTag::AArray) {
        SX_AArray& table = *value.aarray();
        const std::vector<const std::string*> keys = table.SortedKeys();
        const size_t listed = std::min<size_t>(keys.size(), kInspectElements);
        for (size_t i = 0; i < listed; ++i)
            if (SX_Var* element = table.Find(*keys[i]))
                row.children.push_back(Row(ElementName(*keys[i]), *element, depth + 1));
        row.omitted = int(keys.size() - listed);
    }
    return row;
}

// The path from [value] down to [target] among its elements ("" for the value itself); false
// when [target] is not inside.
bool PathTo(SX_Var& value, const SX_Var* target, std::string* path, int depth = 0) {
    if (&value == target) return true;
    if (depth >= kInspectDepth) return false;
    if (value.tag() == VarTag::List) {
        SX_List& list = *value.list();
        // An alias holds a value object, which a compact list has none of.
        for (int32_t i = 0; i < list.Length() && !list.IsCompact(); ++i) {
            SX_Var* element = list.Peek(i);
            std::string rest;
            if (element && PathTo(*element, target, &rest, depth + 1)) {
                *path = "[" + std::to_string(i) + "]" + rest;
                return true;
            }
        }
    } else if (value.tag() == VarTag::AArray) {
        SX_AArray& table = *value.aarray();
        for (const std::string* key : table.SortedKeys()) {
            SX_Var* element = table.Find(*key);
            std::string rest;
            if (element && PathTo(*element, target, &rest, depth + 1)) {
                *path = ElementName(*key) + rest;
                return true;
            }
        }
    }
    return false;
}

// A name visible in some scope, with the value it has there.
struct Visible {
    std::string name;
    SX_Var* value;
};

std::string FunctionTitle(const SX_CallFrame& frame) {
    return frame.function ? *frame.function : std::string("?");
}

} // namespace

std::vector<SX_InspectRow> InspectTable(SX_AArray& table) {
    std::vector<SX_InspectRow> rows;
    for (const std::string* name : table.SortedKeys())
        if (SX_Var* value = table.Find(*name)) rows.push_back(Row(*name, *value));
    return rows;
}

SX_Inspection Inspect(SX_RunState& run) {
    SX_Inspection out;
    // A value kept in a cell is shown from a value of its own, so looking changes nothing.
    std::vector<SX_VarPtr> shown;
    auto valueOf = [&](const SX_Cell& cell) -> SX_Var* {
        if (cell.HoldsVar()) return cell.var();
        if (!cell.bound()) return nullptr;
        return shown.emplace_back(SX_Interp::VarOfKept(cell)).get();
    };
    const std::vector<SX_Binding>& bindings = run.bindings;
    // The value each binding's name has now: what the next binding of the name displaced, or
    // the cell's. Walking down, [hidden] ends with what each name's first binding displaced:
    // its global value (none when the name was unbound).
    std::vector<SX_Var*> now(bindings.size());
    std::map<SymbolId, SX_Var*> hidden;
    for (size_t j = bindings.size(); j-- > 0;) {
        const SX_Binding& b = bindings[j];
        auto it = hidden.find(b.symbol);
        now[j] = it != hidden.end() ? it->second : valueOf(*b.cell);
        hidden[b.symbol] = valueOf(b.previous);
    }

    // The globals by name, and the names of each call as seen from inside it, outermost first.
    std::map<std::string, SX_Var*> globalValues;
    run.ForEachBound([&](SymbolId symbol, SX_Cell& cell) {
        if (!hidden.count(symbol)) globalValues.emplace(run.env.symbols.Name(symbol), valueOf(cell));
    });
    for (const auto& [symbol, value] : hidden)
        if (value) globalValues.emplace(run.env.symbols.Name(symbol), value);
    std::vector<std::vector<Visible>> visible;
    SX_InspectScope globals{"Globals", {}};
    visible.emplace_back();
    for (const auto& [name, value] : globalValues) {
        globals.rows.push_back(Row(name, *value));
        visible.back().push_back({name, value});
    }
    for (size_t k = 0; k < run.calls.size(); ++k) {
        visible.emplace_back();
        const size_t end = k + 1 < run.calls.size() ? run.calls[k + 1].firstBinding : bindings.size();
        for (size_t j = run.calls[k].firstBinding; j < end; ++j) {
            const std::string& name = run.env.symbols.Name(bindings[j].symbol);
            auto same = std::find_if(visible.back().begin(), visible.back().end(),
                                     [&](const Visible& v) { return v.name == name; });
            if (same != visible.back().end())
                same->value = now[j]; // a Local over a parameter of the same name
            else
                visible.back().push_back({name, now[j]});
        }
    }

    // Where an indirect parameter of call [k] points: a variable of an enclosing scope, or an
    // element inside one.
    auto standsFor = [&](size_t k, const SX_Var* target) -> std::string {
        for (size_t scope = k; scope-- > 0;) {
            for (const Visible& v : visible[scope]) {
                std::string path;
                if (!v.value || !PathTo(*v.value, target, &path)) continue;
                const std::string owner =
                    scope == 0 ? std::string() : " in " + FunctionTitle(run.calls[scope - 1]);
                return v.name + path + owner;
            }
        }
        return "?";
    };

    out.scopes.push_back(std::move(globals));
    for (size_t k = run.calls.size(); k-- > 0;) {
        const SX_CallFrame& frame = run.calls[k];
        const size_t end = k + 1 < run.calls.size() ? run.calls[k + 1].firstBinding : bindings.size();
        SX_InspectScope scope;
        scope.title = FunctionTitle(frame);
        for (const Visible& v : visible[k + 1]) {
            if (!v.value) continue;
            SX_InspectRow row = Row(v.name, *v.value);
            for (size_t j = frame.firstBinding; j < end; ++j)
                if (bindings[j].indirect && bindings[j].bound == v.value &&
                    run.env.symbols.Name(bindings[j].symbol) == v.name)
                    row.standsFor = standsFor(k + 1, v.value);
            scope.rows.push_back(std::move(row));
        }
        out.scopes.push_back(std::move(scope));
        SX_InspectCall call;
        call.function = FunctionTitle(frame);
        if (frame.caller) call.caller = SourceRangeOf(*frame.caller);
        out.calls.push_back(std::move(call));
    }

    if (run.graphics) {
        SX_Graphics& g = *run.graphics;
        const SX_Point centre = g.centre();
        g.ForEachPen([&](SX_Pen& pen) {
            SX_InspectPen p;
            p.name = pen.name;
            p.x = pen.x - centre.x;
            p.y = centre.y - pen.y;
            p.heading = std::fmod(pen.heading * kDegreesPerRadian + 720.0, 360.0);
            p.colour = pen.colour;
            p.width = pen.width;
            p.down = pen.down;
            p.font =
                (pen.fontName.empty() ? g.defaultFace() : pen.fontName) + " " + ShortNumberText(pen.fontSize);
            if (pen.bold) p.font += " bold";
            if (pen.italic) p.font += " italic";
            if (pen.underline) p.font += " underline";
            p.picture = pen.pictureName;
            out.pens.push_back(std::move(p));
        });
        std::sort(out.pens.begin(), out.pens.end(),
                  [](const SX_InspectPen& a, const SX_InspectPen& b) { return a.name < b.name; });
    }
    return out;
}
