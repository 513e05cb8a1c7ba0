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
// An indirect parameter's variable is looked for this deep among the elements of the others.
constexpr int kPathDepth = 8;

std::string ElementName(std::string_view key) {
    std::string out = "{";
    if (!RenderQuoted(out, key, BarRule::Keep, kInspectPreview)) out += "...";
    out += '}';
    return out;
}

SX_InspectRow Row(std::string name, const SX_Var& value, SX_InspectPath path) {
    SX_InspectRow row;
    row.name = std::move(name);
    bool cut = false;
    row.value = ValueDisplayText(value, kInspectPreview, &cut);
    row.path = std::move(path);
    if (value.tag() == VarTag::List)
        row.size = value.list()->Length();
    else if (value.tag() == VarTag::AArray)
        row.size = value.aarray()->Count();
    else if (value.tag() == VarTag::String && cut)
        row.size = int64_t((value.text().size() + kInspectPiece - 1) / kInspectPiece);
    return row;
}

// A page of rows below a value, with the value each row shows: null for a number kept without
// a value object and for a piece of text, which have nothing below them.
struct Listed {
    std::vector<SX_InspectRow> rows;
    std::vector<SX_Var*> values;
    int64_t next = 0;
    int64_t size = 0;
};

Listed Below(SX_Var& value, const SX_InspectPath& path, int64_t from) {
    Listed out;
    auto page = [&](int64_t size) {
        out.size = size;
        from = std::clamp<int64_t>(from, 0, size);
        out.next = std::min<int64_t>(size, from + kInspectElements);
    };
    auto add = [&](SX_InspectRow row, SX_Var* shown) {
        out.rows.push_back(std::move(row));
        out.values.push_back(shown);
    };
    auto at = [&](int64_t position) {
        SX_InspectPath p = path;
        p.push_back(position);
        return p;
    };
    if (value.tag() == VarTag::List) {
        SX_List& list = *value.list();
        page(list.Length());
        for (int64_t i = from; i < out.next; ++i) {
            const std::string name = "[" + std::to_string(i) + "]";
            // A number is shown from a value of its own: a compact list stays compact.
            double number;
            if (list.NumberAt(int32_t(i), &number))
                add(Row(name, *SX_Var::MakeNumber(number), at(i)), nullptr);
            else if (SX_Var* element = list.Peek(int32_t(i)))
                add(Row(name, *element, at(i)), element);
        }
    } else if (value.tag() == VarTag::AArray) {
        SX_AArray& table = *value.aarray();
        const std::vector<const std::string*> keys = table.SortedKeys();
        page(int64_t(keys.size()));
        for (int64_t i = from; i < out.next; ++i) {
            // Found without Find, which would give a number kept in its entry a value object.
            SX_AArray::Entry* entry = table.FindEntry(*keys[size_t(i)]);
            if (entry && entry->inlined)
                add(Row(ElementName(entry->key), *SX_Var::MakeNumber(entry->number), at(i)), nullptr);
            else if (entry && entry->value)
                add(Row(ElementName(entry->key), *entry->value, at(i)), entry->value);
        }
    } else if (value.tag() == VarTag::String) {
        const std::string_view text = value.text();
        page(int64_t((text.size() + kInspectPiece - 1) / kInspectPiece));
        for (int64_t i = from; i < out.next; ++i) {
            const size_t first = size_t(i) * kInspectPiece;
            const std::string_view piece = text.substr(first, kInspectPiece);
            SX_InspectRow row;
            row.name = std::to_string(first) + ".." + std::to_string(first + piece.size() - 1);
            RenderQuoted(row.value, piece, BarRule::Keep);
            row.path = at(i);
            add(std::move(row), nullptr);
        }
    }
    return out;
}

// The value at [position] below [value] that may have elements itself; null for a number, a
// hole, a piece of text or a position past the end.
SX_Var* ValueAt(SX_Var& value, int64_t position) {
    if (position < 0) return nullptr;
    if (value.tag() == VarTag::List) {
        SX_List& list = *value.list();
        double number;
        if (position >= list.Length() || list.NumberAt(int32_t(position), &number)) return nullptr;
        return list.Peek(int32_t(position));
    }
    if (value.tag() != VarTag::AArray) return nullptr;
    SX_AArray& table = *value.aarray();
    const std::vector<const std::string*> keys = table.SortedKeys();
    if (size_t(position) >= keys.size()) return nullptr;
    SX_AArray::Entry* entry = table.FindEntry(*keys[size_t(position)]);
    return entry && !entry->inlined ? entry->value : nullptr;
}

// Rows whose first page is still to be listed, with the values they show.
using Unlisted = std::vector<std::pair<SX_InspectRow*, SX_Var*>>;

void Enqueue(Unlisted& queue, std::vector<SX_InspectRow>& rows, const std::vector<SX_Var*>& values) {
    for (size_t i = 0; i < rows.size(); ++i)
        if (values[i] && rows[i].size > 0) queue.emplace_back(&rows[i], values[i]);
}

// Lists the first page below each row of [queue], then below theirs, breadth first, until
// [listed] reaches kInspectRows; rows left over are fetched page by page when opened.
void ListBelow(Unlisted queue, size_t listed) {
    for (size_t k = 0; k < queue.size() && listed < kInspectRows; ++k) {
        auto [row, value] = queue[k];
        Listed below = Below(*value, row->path, 0);
        row->children = std::move(below.rows);
        row->next = below.next;
        listed += row->children.size();
        Enqueue(queue, row->children, below.values);
    }
}

void ListBelow(std::vector<SX_InspectRow>& rows, const std::vector<SX_Var*>& values) {
    Unlisted queue;
    Enqueue(queue, rows, values);
    ListBelow(std::move(queue), rows.size());
}

// The path from [value] down to [target] among its elements ("" for the value itself); false
// when [target] is not inside.
bool PathTo(SX_Var& value, const SX_Var* target, std::string* path, int depth = 0) {
    if (&value == target) return true;
    if (depth >= kPathDepth) return false;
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

// The names of [run] by scope: [0] the globals by name, [k + 1] those of call k (outermost
// first) as seen from inside it. A name without a value is left out.
struct Scopes {
    std::vector<std::vector<Visible>> visible;
    // A value kept in a cell is shown from a value of its own, so looking changes nothing.
    std::vector<SX_VarPtr> shown;
};

Scopes ScopesOf(SX_RunState& run) {
    Scopes out;
    auto valueOf = [&](const SX_Cell& cell) -> SX_Var* {
        if (cell.HoldsVar()) return cell.var();
        if (!cell.bound()) return nullptr;
        return out.shown.emplace_back(SX_Interp::VarOfKept(cell)).get();
    };
    const auto& bindings = run.bindings;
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

    std::map<std::string, SX_Var*> globalValues;
    run.ForEachBound([&](SymbolId symbol, SX_Cell& cell) {
        if (!hidden.count(symbol)) globalValues.emplace(run.env.symbols.Name(symbol), valueOf(cell));
    });
    for (const auto& [symbol, value] : hidden)
        if (value) globalValues.emplace(run.env.symbols.Name(symbol), value);
    out.visible.emplace_back();
    for (const auto& [name, value] : globalValues)
        out.visible.back().push_back({name, value});
    for (size_t k = 0; k < run.calls.size(); ++k) {
        std::vector<Visible>& scope = out.visible.emplace_back();
        const size_t end = k + 1 < run.calls.size() ? run.calls[k + 1].firstBinding : bindings.size();
        for (size_t j = run.calls[k].firstBinding; j < end; ++j) {
            const std::string& name = run.env.symbols.Name(bindings[j].symbol);
            auto same =
                std::find_if(scope.begin(), scope.end(), [&](const Visible& v) { return v.name == name; });
            if (same != scope.end())
                same->value = now[j]; // a Local over a parameter of the same name
            else
                scope.push_back({name, now[j]});
        }
        std::erase_if(scope, [](const Visible& v) { return !v.value; });
    }
    return out;
}

std::string FunctionTitle(const SX_CallFrame& frame) {
    return frame.function ? *frame.function : std::string("?");
}

} // namespace

std::vector<SX_InspectRow> InspectTable(SX_AArray& table) {
    std::vector<SX_InspectRow> rows;
    std::vector<SX_Var*> values;
    for (const std::string* name : table.SortedKeys()) {
        if (SX_Var* value = table.Find(*name)) {
            rows.push_back(Row(*name, *value, {0, int64_t(rows.size())}));
            values.push_back(value);
        }
    }
    ListBelow(rows, values);
    return rows;
}

SX_InspectPage InspectPage(SX_RunState& run, const SX_InspectPath& path, int64_t from) {
    SX_InspectPage out;
    if (path.size() < 2 || path[0] < 0 || size_t(path[0]) > run.calls.size()) return out;
    const Scopes scopes = ScopesOf(run);
    // The inspection lists the calls innermost first.
    const std::vector<Visible>& scope =
        scopes.visible[path[0] == 0 ? 0 : run.calls.size() + 1 - size_t(path[0])];
    if (path[1] < 0 || size_t(path[1]) >= scope.size()) return out;
    SX_Var* value = scope[size_t(path[1])].value;
    for (size_t level = 2; value && level < path.size(); ++level)
        value = ValueAt(*value, path[level]);
    if (!value) return out;
    Listed page = Below(*value, path, from);
    ListBelow(page.rows, page.values);
    out.rows = std::move(page.rows);
    out.next = page.next;
    out.size = page.size;
    return out;
}

SX_Inspection Inspect(SX_RunState& run) {
    SX_Inspection out;
    const Scopes scopes = ScopesOf(run);
    const std::vector<std::vector<Visible>>& visible = scopes.visible;
    const auto& bindings = run.bindings;

    // Where an indirect parameter of call [k] points: a variable of an enclosing scope, or an
    // element inside one.
    auto standsFor = [&](size_t k, const SX_Var* target) -> std::string {
        for (size_t scope = k; scope-- > 0;) {
            for (const Visible& v : visible[scope]) {
                std::string path;
                if (!PathTo(*v.value, target, &path)) continue;
                const std::string owner =
                    scope == 0 ? std::string() : " in " + FunctionTitle(run.calls[scope - 1]);
                return v.name + path + owner;
            }
        }
        return "?";
    };

    // The rows' values, for listing their elements once every scope has its rows.
    std::vector<std::vector<SX_Var*>> values;
    SX_InspectScope& globals = out.scopes.emplace_back(SX_InspectScope{"Globals", {}});
    values.emplace_back();
    for (const Visible& v : visible[0]) {
        globals.rows.push_back(Row(v.name, *v.value, {0, int64_t(globals.rows.size())}));
        values.back().push_back(v.value);
    }
    for (size_t k = run.calls.size(); k-- > 0;) {
        const SX_CallFrame& frame = run.calls[k];
        const size_t end = k + 1 < run.calls.size() ? run.calls[k + 1].firstBinding : bindings.size();
        const int64_t index = int64_t(out.scopes.size());
        SX_InspectScope& scope = out.scopes.emplace_back();
        scope.title = FunctionTitle(frame);
        values.emplace_back();
        for (const Visible& v : visible[k + 1]) {
            SX_InspectRow row = Row(v.name, *v.value, {index, int64_t(scope.rows.size())});
            for (size_t j = frame.firstBinding; j < end; ++j)
                if (bindings[j].indirect && bindings[j].bound == v.value &&
                    run.env.symbols.Name(bindings[j].symbol) == v.name)
                    row.standsFor = standsFor(k + 1, v.value);
            scope.rows.push_back(std::move(row));
            values.back().push_back(v.value);
        }
        SX_InspectCall call;
        call.function = FunctionTitle(frame);
        if (frame.caller) call.caller = SourceRangeOf(*frame.caller);
        out.calls.push_back(std::move(call));
    }
    Unlisted queue;
    size_t rows = 0;
    for (size_t s = 0; s < out.scopes.size(); ++s) {
        Enqueue(queue, out.scopes[s].rows, values[s]);
        rows += out.scopes[s].rows.size();
    }
    ListBelow(std::move(queue), rows);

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
