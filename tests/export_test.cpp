// Drawings saved as SVG and PDF: sxrun --svg and --pdf run each example again on a vector
// surface; the file must load, and drawn back at the same size it must match the PNG of the
// same program to within antialiasing.

#include "platform/desktop/test_util.h"

#include <QDir>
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
// The share of pixels that may miss: glyphs are hinted differently on the way back, and an
// even-width line through pixel centres falls half a pixel either way.
constexpr double kMaxMismatch = 0.025;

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

QImage RenderSvg(const QString& file) {
    QSvgRenderer renderer(file);
    if (!renderer.isValid()) return {};
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// The single page of [file] at 96 dpi, where a point of the page is three quarters of a pixel;
// the page is whole points, so the drawing is its top left.
QImage RenderPdf(const QString& file) {
    const QString prefix = file + QStringLiteral("-page");
    if (RunTool(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-W"), QString::number(kWidth),
                 QStringLiteral("-H"), QString::number(kHeight), QStringLiteral("-png"),
                 QStringLiteral("-singlefile"), file, prefix}) != 0)
        return {};
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// Keeps the images of a failed comparison in export-actual/ next to the test binaries.
void KeepImages(const std::string& name, const QImage& png, const QImage& svg, const QImage& pdf) {
    const QString dir = QStringLiteral(SX_TEST_BIN_DIR "/../export-actual");
    QDir().mkpath(dir);
    const QString base = dir + u'/' + QString::fromStdString(name).replace(u'/', u'-');
    png.save(base + QStringLiteral("-png.png"));
    svg.save(base + QStringLiteral("-svg.png"));
    pdf.save(base + QStringLiteral("-pdf.png"));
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
    const double mismatches[] = {AntialiasedMismatch(expected, fromSvg),
                                 AntialiasedMismatch(expected, fromPdf)};
    EXPECT_LT(mismatches[0], kMaxMismatch) << "SVG";
    EXPECT_LT(mismatches[1], kMaxMismatch) << "PDF";
    if (*std::max_element(std::begin(mismatches), std::end(mismatches)) >= kMaxMismatch)
        KeepImages(testing::UnitTest::GetInstance()->current_test_info()->name(), expected, fromSvg, fromPdf);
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
