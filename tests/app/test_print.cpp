#include "dipmainfixture.h"
#include "testfiles.h"

#include "app/foldviews.h"
#include "dialogs/printdialog.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace strativa;

namespace {

// The pages of a PDF as Qt writes it: only the page contents are compressed, the objects stay
// plain text, so each page is one "/Type /Page" dictionary (the page tree is "/Type /Pages").
int pdfPageCount(const QString &path)
{
    const QByteArray pdf = fileBytes(path);
    EXPECT_TRUE(pdf.startsWith("%PDF-")) << path.toStdString();
    return int(pdf.count("/Type /Page") - pdf.count("/Type /Pages"));
}

class PrintTest : public DipmainTest
{
protected:
    PrintTest() { newProject(kSmall); }

    // Answers the print dialog as a user does once the command shows it: the boxes of pages
    // checked, the others cleared, then OK. Each time it opens, the five standard pages are
    // checked and the stereonet is not.
    void choosePages(std::vector<PrintPage> pages)
    {
        QTimer::singleShot(0, &window, [this, pages] {
            PrintDialog *dialog = window.printDialog();
            ASSERT_TRUE(dialog->isVisible());
            const auto among = [](const auto &list, PrintPage page) {
                return std::find(std::begin(list), std::end(list), page) != std::end(list);
            };
            for (std::size_t i = 0; i < dialog->Check1.size(); ++i) {
                QCheckBox *box = dialog->Check1[i];
                EXPECT_EQ(box->isChecked(), among(kStandardPrintPages, kAllPrintPages[i]))
                    << "box " << i;
                if (box->isChecked() != among(pages, kAllPrintPages[i]))
                    box->click();
            }
            dialog->OKButton->click();
        });
    }
    void closePrintDialog()
    {
        QTimer::singleShot(0, &window, [this] { window.printDialog()->reject(); });
    }
    // Print with these pages chosen; printer is the PDF file chosen in the printer dialog,
    // nothing to cancel it.
    void print(std::vector<PrintPage> pages, const std::optional<QString> &printer)
    {
        choosePages(std::move(pages));
        platform.printerAnswers.push_back(printer);
        item("mnuprint")->trigger();
    }

    const std::vector<PrintPage> all{std::begin(kAllPrintPages), std::end(kAllPrintPages)};
    QTemporaryDir dir;
};

} // namespace

TEST_F(PrintTest, PrintToFileWritesTheChosenPagesAsPdf)
{
    // The L-T page does not need its window.
    ASSERT_FALSE(window.foldViews().longTransOpen());
    const struct
    {
        std::vector<PrintPage> pages;
        int sheets;
    } cases[] = {{all, 6},
                 {{std::begin(kStandardPrintPages), std::end(kStandardPrintPages)}, 5},
                 {{PrintPage::Tangent}, 1},
                 {{PrintPage::Lt}, 1},
                 {{PrintPage::Montage, PrintPage::Dva}, 2}};
    int n = 0;
    for (const auto &[pages, sheets] : cases) {
        const QString path = dir.filePath(QStringLiteral("print%1.pdf").arg(++n));
        print(pages, path);
        EXPECT_EQ(pdfPageCount(path), sheets) << path.toStdString();
    }
    EXPECT_EQ(platform.printerRequests, 5);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(platform.busyDepth, 0);

    // The toolbar button is the same command.
    const QString tooled = dir.filePath(QStringLiteral("tool.pdf"));
    choosePages({std::begin(kStandardPrintPages), std::end(kStandardPrintPages)});
    platform.printerAnswers.push_back(tooled);
    QTest::mousePress(tool("toolprint"), Qt::LeftButton);
    QTest::mouseRelease(tool("toolprint"), Qt::LeftButton);
    EXPECT_EQ(pdfPageCount(tooled), 5);
}

TEST_F(PrintTest, ClosingEitherDialogOrClearingEveryBoxPrintsNothing)
{
    print(all, std::nullopt); // the printer dialog cancelled
    EXPECT_EQ(platform.printerRequests, 1);

    closePrintDialog();
    item("mnuprint")->trigger();
    choosePages({});
    item("mnuprint")->trigger();
    EXPECT_EQ(platform.printerRequests, 1); // neither asked for a printer

    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(platform.busyDepth, 0);
}

TEST_F(PrintTest, PdfThatCannotBeWrittenSaysSoAndLeavesNoFile)
{
    const QString path = dir.filePath(QStringLiteral("gone/out.pdf"));
    print(all, path);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, QStringLiteral("Print"));
    EXPECT_TRUE(platform.messages[0].text.startsWith(
        QStringLiteral("The pages could not be printed to %1.").arg(path)));
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    EXPECT_EQ(platform.busyDepth, 0);
}

TEST_F(PrintTest, PreviewDrawsTheChosenPagesWithoutAskingForAPrinter)
{
    platform.previewFile = dir.filePath(QStringLiteral("preview.pdf"));
    choosePages({PrintPage::Dva, PrintPage::Tangent});
    item("mnupreview")->trigger();
    EXPECT_EQ(platform.previews, 1);
    EXPECT_EQ(pdfPageCount(platform.previewFile), 2);

    closePrintDialog();
    item("mnupreview")->trigger();
    EXPECT_EQ(platform.previews, 1);
    EXPECT_EQ(platform.printerRequests, 0);
    EXPECT_EQ(platform.busyDepth, 0);
}

TEST_F(DipmainTest, PrintWithoutAProjectAsksNothing)
{
    EXPECT_FALSE(item("mnuprint")->isEnabled());
    EXPECT_FALSE(item("mnupreview")->isEnabled());
    // Called directly, as the greyed button and items cannot: no dialog, no printer.
    bool dialogShown = false;
    QTimer::singleShot(0, &window, [&] {
        dialogShown = window.printDialog()->isVisible();
        window.printDialog()->reject();
    });
    window.printPlots();
    window.mnupreview_Click();
    QApplication::processEvents();
    EXPECT_FALSE(dialogShown);
    EXPECT_EQ(platform.printerRequests, 0);
    EXPECT_EQ(platform.previews, 0);
}
