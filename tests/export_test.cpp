// Drawings saved as SVG and PDF: sxrun --svg and --pdf run each example again on a vector
// surface; the file must load, and drawn back at the same size it must match the PNG of the
// same program to within antialiasing.

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStringList>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
// A pixel matches when a pixel within one of its place in the other image is this close in
// every channel: edges move by antialiasing, colours not at all.
constexpr int kChannelTolerance = 60;

QString Source(const char* relative) {
    return QStringLiteral(SX_TEST_SOURCE_DIR "/") + QLatin1String(relative);
}

int RunTool(const QString& program, const QStringList& arguments, QString* errors = nullptr) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000)) return -1;
    if (errors) *errors = QString::fromLocal8Bit(process.readAllStandardError());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

bool Close(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= kChannelTolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= kChannelTolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= kChannelTolerance;
}

// The share of [expected]'s pixels that no pixel next to the same place in [actual] matches.
double Mismatch(const QImage& expected, const QImage& actual) {
    if (expected.size() != actual.size()) return 1;
    long missed = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int dx = -1; dx <= 1 && !found; ++dx) {
                    const int ax = x + dx, ay = y + dy;
                    found = actual.valid(ax, ay) && Close(expected.pixel(x, y), actual.pixel(ax, ay));
                }
            missed += !found;
        }
    return double(missed) / (expected.width() * expected.height());
}

QImage RenderSvg(const QString& file) {
    QSvgRenderer renderer(file);
    if (!renderer.isValid()) return {};
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// The single page of [file] at 96 dpi, where a point of the page is three quarters of a pixel.
QImage RenderPdf(const QString& file) {
    const QString prefix = file + QStringLiteral("-page");
    if (RunTool(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                 QStringLiteral("-singlefile"), file, prefix}) != 0)
        return {};
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

class Export : public testing::TestWithParam<const char*> {};

TEST_P(Export, SvgAndPdfMatchThePng) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString png = dir.filePath(QStringLiteral("d.png"));
    const QString svg = dir.filePath(QStringLiteral("d.svg"));
    const QString pdf = dir.filePath(QStringLiteral("d.pdf"));
    QString errors;
    const int status =
        RunTool(QStringLiteral(SX_TEST_BIN_DIR "/sxrun"),
                {QStringLiteral("--size"), QStringLiteral("%1x%2").arg(kWidth).arg(kHeight),
                 QStringLiteral("--virtual-time"), QStringLiteral("--png"), png, QStringLiteral("--svg"), svg,
                 QStringLiteral("--pdf"), pdf, Source(GetParam())},
                &errors);
    ASSERT_EQ(status, 0) << errors.toStdString();
    const QImage expected = QImage(png).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(expected.size(), QSize(kWidth, kHeight));
    const QImage fromSvg = RenderSvg(svg);
    ASSERT_FALSE(fromSvg.isNull()) << "the SVG does not load";
    const QImage fromPdf = RenderPdf(pdf);
    ASSERT_EQ(fromPdf.size(), expected.size()) << "the PDF page is not the drawing's size";
    // Both ways, so that nothing missing from either side passes.
    EXPECT_LT(Mismatch(expected, fromSvg), 0.005) << "SVG";
    EXPECT_LT(Mismatch(fromSvg, expected), 0.005) << "SVG";
    EXPECT_LT(Mismatch(expected, fromPdf), 0.005) << "PDF";
    EXPECT_LT(Mismatch(fromPdf, expected), 0.005) << "PDF";
}

INSTANTIATE_TEST_SUITE_P(Examples, Export,
                         testing::Values("examples/hello.SX", "examples/spiral.SX", "examples/flower.SX",
                                         "examples/house.SX"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             name = name.substr(name.find('/') + 1);
                             return name.substr(0, name.find('.'));
                         });

// Lines stay lines and text stays text: the SVG holds strokes and a text element, not pixels.
TEST(ExportFile, SvgKeepsLinesAndText) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString program = dir.filePath(QStringLiteral("p.SX"));
    {
        QFile file(program);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Forward 100\nPrint \"Hello\"\n");
    }
    const QString svg = dir.filePath(QStringLiteral("d.svg"));
    ASSERT_EQ(RunTool(QStringLiteral(SX_TEST_BIN_DIR "/sxrun"), {QStringLiteral("--svg"), svg, program}), 0);
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("Hello")) << "no text element";
    EXPECT_TRUE(text.contains("<polyline") || text.contains("<line") || text.contains("<path"))
        << "no stroke";
    EXPECT_FALSE(text.contains("<image")) << "drawn as pixels";
}

TEST(ExportFile, UnwritableFileIsReported) {
    QString errors;
    const int status = RunTool(
        QStringLiteral(SX_TEST_BIN_DIR "/sxrun"),
        {QStringLiteral("--pdf"), QStringLiteral("/nonexistent-folder/d.pdf"), Source("examples/hello.SX")},
        &errors);
    EXPECT_EQ(status, 73);
    EXPECT_TRUE(errors.contains(QLatin1String("cannot write"))) << errors.toStdString();
}

} // namespace
