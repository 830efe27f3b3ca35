/*
 * Tests FoldFitDialog, a non-modal dialog to which showFits hands a cylindrical and a conical
 * FoldFit side by side. cellText reads a cell by row and model column, verdict gives the
 * conclusion, and the useCylindrical and useConical buttons emit modelChosen with the shown model.
 * fitted() builds a successful fit with 120 readings and fixed error values. The tests check
 * formatting and rounding, text and button states when a model cannot be fitted, and how the
 * verdict follows the vertex interval and the extra-parameter test.
 */
#include "dialogs/foldfitdialog.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace strativa {
namespace {

// An empty vertexError stands for an interval the readings leave open.
FoldFit fitted(double l, double p, double v, std::optional<double> vertexError)
{
    FoldFit fit;
    fit.status = FoldFit::Status::Fitted;
    fit.readingCount = 120;
    fit.longitudinal = l;
    fit.plunge = p;
    fit.vertex = v;
    fit.rmsMisfit = 2.46;
    fit.longitudinalError = 1.04;
    fit.plungeError = 0.55;
    fit.vertexError = vertexError;
    // A drop in misfit well beyond the price of a parameter on 120 readings, ln 120.
    fit.extraParameter = foldfitrobust::ExtraParameterTest{25, 4.79};
    return fit;
}

TEST(FoldFitDialog, ShowsBothModelsAndPutsTheChosenOneInForce)
{
    FoldFitDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Fit Fold"));
    EXPECT_FALSE(dialog.isModal());
    // The first fit is the cylindrical one and the second the conical one, as the later uses of
    // fits.cylindrical and fits.conical show.
    FoldFits fits{fitted(41.26, 19.94, 0, 0.0), fitted(41.31, 20.04, 18.77, 2.2)};
    dialog.showFits(fits);

    using D = FoldFitDialog;
    const QString degree(QChar(0x00B0));
    // A value is rounded to one decimal and followed by a degree sign, two spaces and the ± error:
    // 41.31 becomes 41.3 and 1.04 becomes 1.0.
    EXPECT_EQ(dialog.cellText(D::Longitudinal, D::Conical), "41.3" + degree + "  ± 1.0" + degree);
    EXPECT_EQ(dialog.cellText(D::Vertex, D::Conical), "18.8" + degree + "  ± 2.2" + degree);
    // The cylindrical vertex is fixed at zero, so no error is shown for it.
    EXPECT_EQ(dialog.cellText(D::Vertex, D::Cylindrical), "0.0" + degree);
    EXPECT_EQ(dialog.cellText(D::FoldType, D::Conical), QStringLiteral("Normal Conical Fold"));
    EXPECT_EQ(dialog.cellText(D::FoldType, D::Cylindrical), QStringLiteral("Cylindrical Fold"));
    // A misfit of 2.46 is shown as 2.5 degrees.
    EXPECT_EQ(dialog.cellText(D::Misfit, D::Cylindrical), "2.5" + degree);
    EXPECT_EQ(dialog.cellText(D::Readings, D::Conical), QStringLiteral("120"));
    // A drop of 25 against 4.79 makes the verdict favour the cone.
    EXPECT_TRUE(dialog.verdict->text().contains(QStringLiteral("call for a conical fold")));

    std::vector<FoldModel> chosen;
    QObject::connect(&dialog, &FoldFitDialog::modelChosen,
                     [&](const FoldModel &model) { chosen.push_back(model); });
    dialog.useConical->click();
    dialog.useCylindrical->click();
    ASSERT_EQ(chosen.size(), 2u);
    // The chosen model carries the values as shown: 41.31 becomes 41.3, 20.04 becomes 20.0 and
    // 18.77 becomes 18.8.
    EXPECT_EQ(chosen[0].longitudinal.toDouble(), 41.3);
    EXPECT_EQ(chosen[0].plunge.toDouble(), 20.0);
    EXPECT_EQ(chosen[0].vertex.toDouble(), 18.8);
    EXPECT_EQ(chosen[1].vertex.toDouble(), 0);

    // An interval the readings leave open is said so.
    fits.conical.vertexError.reset();
    dialog.showFits(fits);
    EXPECT_EQ(dialog.cellText(D::Vertex, D::Conical), "18.8" + degree + "  ± undetermined");
}

TEST(FoldFitDialog, NoFitSaysWhyAndOffersNothingToUse)
{
    FoldFitDialog dialog;
    FoldFits fits;
    fits.cylindrical.status = fits.conical.status = FoldFit::Status::TooFewReadings;
    fits.cylindrical.readingCount = fits.conical.readingCount = 2;
    dialog.showFits(fits);
    EXPECT_FALSE(dialog.useCylindrical->isEnabled());
    EXPECT_FALSE(dialog.useConical->isEnabled());
    // The first row of a failed column holds the reason, and the rows below it stay empty.
    EXPECT_EQ(dialog.cellText(FoldFitDialog::Longitudinal, FoldFitDialog::Conical),
              foldFitProblem(fits.conical));
    EXPECT_EQ(dialog.cellText(FoldFitDialog::Plunge, FoldFitDialog::Conical), QString());
    // Neither model fits, and the verdict is the cylindrical problem text.
    EXPECT_EQ(dialog.verdict->text(), foldFitProblem(fits.cylindrical));
}

// The verdict follows what was fitted: no word of a vertex angle's interval where no cone fits,
// and where the poles are one cluster, plainly no fold and nothing to use.
TEST(FoldFitDialog, VerdictFollowsWhatWasFitted)
{
    FoldFitDialog dialog;
    FoldFits fits{fitted(120.5, 12.1, 0, 0.0), {}};
    // Only the cone fails here, so only the cylindrical model can be used.
    fits.conical.status = FoldFit::Status::NoCone;
    fits.conical.readingCount = 120;
    dialog.showFits(fits);
    EXPECT_TRUE(dialog.verdict->text().startsWith(foldFitProblem(fits.conical)));
    EXPECT_TRUE(dialog.verdict->text().contains(QStringLiteral("cylindrical fold is the model")));
    EXPECT_FALSE(dialog.verdict->text().contains(QStringLiteral("interval")));
    EXPECT_TRUE(dialog.useCylindrical->isEnabled());
    EXPECT_FALSE(dialog.useConical->isEnabled());

    // A cone whose vertex interval is undetermined can still be used.
    fits.conical = fitted(121, 12, 8, std::nullopt);
    dialog.showFits(fits);
    EXPECT_TRUE(dialog.verdict->text().contains(QStringLiteral("undetermined")));
    EXPECT_TRUE(dialog.useConical->isEnabled());

    // A vertex angle out of its interval whose cone does not pay for its extra parameter: the
    // cylinder explains the readings, and the verdict says why.
    fits.conical = fitted(121, 12, 8, 6.5);
    // A drop of 4.2 is below the 4.79 price of the extra parameter, so the cone does not pay for
    // it.
    fits.conical.extraParameter = foldfitrobust::ExtraParameterTest{4.2, 4.79};
    dialog.showFits(fits);
    EXPECT_TRUE(dialog.verdict->text().contains(QStringLiteral("no better than a cylinder")));
    EXPECT_TRUE(dialog.verdict->text().contains(QStringLiteral("cylindrical fold explains")));
    EXPECT_FALSE(dialog.verdict->text().contains(QStringLiteral("call for a conical")));

    // Resetting fits clears both models before the no-axis case is set.
    fits = {};
    fits.cylindrical.status = fits.conical.status = FoldFit::Status::NoAxis;
    fits.cylindrical.readingCount = fits.conical.readingCount = 300;
    dialog.showFits(fits);
    EXPECT_TRUE(dialog.verdict->text().startsWith(
        QStringLiteral("The poles form one cluster: they define no fold axis.")));
    EXPECT_TRUE(dialog.verdict->text().contains(QStringLiteral("no fold here")));
    EXPECT_FALSE(dialog.useCylindrical->isEnabled());
    EXPECT_FALSE(dialog.useConical->isEnabled());
    // The reading count is still shown even though no axis was found.
    EXPECT_EQ(dialog.cellText(FoldFitDialog::Readings, FoldFitDialog::Cylindrical),
              QStringLiteral("300"));
}

} // namespace
} // namespace strativa
