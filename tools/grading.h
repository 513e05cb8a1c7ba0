#pragma once
// Grading a drawing against a target: the target file, the drawing record that sxrun --ink
// writes, and the comparison of the two, stroke by stroke and pixel by pixel.
//
// A target file is JSON:
//   {"format": "scribbix-target", "version": 1, "width": W, "height": H,
//    "tolerance": PIXELS, "threshold": PERCENT,
//    "strokes": [{"kind": "line", "ends": [X1, Y1, X2, Y2], "colour": "#rrggbb", "width": N},
//                {"kind": "arc", "ends": [...], "box": [LEFT, TOP, RIGHT, BOTTOM], ...},
//                {"kind": "fill", "points": [X1, Y1, X2, Y2, ...], "colour": ...},
//                {"kind": "text", "text": "...", "box": [...], "colour": ...}],
//    "picture": "data:image/png;base64,..."}
// in pixels of the RUN window's client area, from its top-left corner. It holds no program
// text. A reader refuses a version above its own.

#include <QByteArray>
#include <QImage>

#include <string>
#include <vector>

inline constexpr int kTargetVersion = 1;
// The score is the share of the target's strokes, fills and texts drawn as in the target, of
// them and the extra ones together (a wrong colour, a moved text count half); by default a
// drawing passes only when all are right.
inline constexpr double kDefaultThreshold = 100;

// A statement that drew: its line, its text and the function it is in.
struct SX_GradePlace {
    int line = 0;
    std::string statement;
    std::string function;
};

struct SX_GradePoint {
    double x = 0, y = 0;
};

struct SX_GradeStroke {
    enum class Kind { Line, Arc, Fill, Text } kind = Kind::Line;
    int ends[4] = {}; // lines and arcs
    int box[4] = {};  // arcs: the ellipse's box; texts: where the text stands
    int width = 1;
    unsigned colour = 0;               // 0xRRGGBB
    std::vector<SX_GradePoint> points; // lines and arcs: the path drawn; fills: the polygon
    std::string text;
    // Submissions only: the statement and the calling statements, innermost first.
    std::vector<SX_GradePlace> chain;
    // Submissions only: the position of its primitive in the drawing record.
    long long primitive = -1;
};

struct SX_GradeDrawing {
    int width = 0, height = 0;
    std::vector<SX_GradeStroke> strokes;
    QImage picture;
};

struct SX_GradeTarget {
    SX_GradeDrawing drawing;
    double tolerance = 3;
    double threshold = kDefaultThreshold;
};

// How the run of one program ended, from sxrun's report: outcome "finished", "halted",
// "stopped", "error", "compile-error" or "crashed", with the message and line when it has them.
struct SX_GradeRun {
    std::string outcome = "crashed";
    std::string message;
    int line = 0;
    std::string ink, png; // the files it wrote
};

struct SX_GradeProblem {
    std::string kind; // "run", "missing", "extra", "wrong-colour", "moved", "wrong-text"
    std::string what; // "line", "arc", "fill", "text"
    int where[4] = {};
    std::vector<SX_GradePlace> chain; // of the submission's stroke, when it has one
    std::string text;                 // for people
    // The stroke it is about: of the target for "missing", of the submission otherwise.
    int stroke = -1;
};

struct SX_GradeResult {
    SX_GradeRun run;
    double score = 0;
    double threshold = kDefaultThreshold;
    bool pass = false;
    double pixels = 0; // percent alike
    int matched = 0, expected = 0;
    std::vector<SX_GradeProblem> problems;
    // Every stroke of the submission the target lacks (the problems name one per statement).
    std::vector<int> extraStrokes;
    QImage difference;
    QImage picture; // the submission's
};

// Reads sxrun's report (its "outcome:", "message:" and "line:" lines) into [run].
void ReadRunReport(const std::string& report, SX_GradeRun* run);
// "finished", "stopped by the time limit", "error at line 3: ...".
std::string RunOutcomeText(const SX_GradeRun& run);
// Reads a drawing record (sxrun --ink) into [drawing]'s size and strokes.
bool ReadInkRecord(const QByteArray& json, SX_GradeDrawing* drawing);
// Keeps one of the strokes drawn again the same (a model's overdrawing).
void DropRepeatedStrokes(SX_GradeDrawing* drawing);
std::string TargetToJson(const SX_GradeTarget& target);
// False with the reason in [error] for a file that is no target, is cut short or is of a
// later version.
bool ReadTarget(const QByteArray& json, SX_GradeTarget* target, std::string* error);
// Compares [drawing] (null: the program drew nothing that could be read) with [target].
void Compare(const SX_GradeTarget& target, const SX_GradeDrawing* drawing, double threshold,
             SX_GradeResult* result);
std::string ResultToText(const SX_GradeResult& result);
std::string ResultToJson(const SX_GradeResult& result);
// The distance from [p] to the segment from [a] to [b].
double SegmentDistance(SX_GradePoint p, SX_GradePoint a, SX_GradePoint b);
// "line 12: Forward 80 — in window, called from line 20".
std::string DescribeChain(const std::vector<SX_GradePlace>& chain);
