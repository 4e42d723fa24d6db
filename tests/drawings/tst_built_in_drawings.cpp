/*
 * Runs loadBuiltInDrawings once for each image format in the data table. For each format it checks
 * that 21 drawings come back, each already in that format and equal, pixel for pixel, to the
 * matching drawingNN.bmp in the assets directory as read by Qt.
 */
#include "built_in_drawings.h"

#include <QDir>
#include <QTest>

// The loader decodes the drawings on several threads: each must still land in its own place,
// whole, in the format asked for.
class BuiltInDrawingsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void eachDrawingIsTheCommittedFileInTheFormatAskedFor_data();
    void eachDrawingIsTheCommittedFileInTheFormatAskedFor();
};

void BuiltInDrawingsTest::eachDrawingIsTheCommittedFileInTheFormatAskedFor_data()
{
    // Each row is one target format, which covers a 32-bit, a premultiplied and a 16-bit
    // conversion path.
    QTest::addColumn<QImage::Format>("format");
    QTest::newRow("32-bit") << QImage::Format_RGB32;
    QTest::newRow("32-bit premultiplied") << QImage::Format_ARGB32_Premultiplied;
    QTest::newRow("16-bit") << QImage::Format_RGB16;
}

void BuiltInDrawingsTest::eachDrawingIsTheCommittedFileInTheFormatAskedFor()
{
    QFETCH(QImage::Format, format);
    const QList<QImage> drawings = tervak::loadBuiltInDrawings(format);

    QCOMPARE(drawings.size(), 21);
    const QDir assets(QStringLiteral(TERVAK_ASSETS_DIR));
    for (int index = 0; index < drawings.size(); ++index) {
        // The index is zero-padded to two digits, so index 3 reads drawing03.bmp.
        const QString name = QStringLiteral("drawing%1.bmp").arg(index, 2, 10, QLatin1Char('0'));
        // The reference goes through Qt's own conversion to the same format, so the comparison
        // below is between images of one format.
        const QImage committed = QImage(assets.filePath(name)).convertToFormat(format);
        // A null image means the asset file was missing or unreadable; the message names the file.
        QVERIFY2(!committed.isNull(), qPrintable(name));
        QCOMPARE(drawings[index].format(), format);
        QVERIFY2(drawings[index] == committed, qPrintable(name));
    }
}

QTEST_GUILESS_MAIN(BuiltInDrawingsTest)
#include "tst_built_in_drawings.moc"
