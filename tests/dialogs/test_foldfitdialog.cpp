#include "dialogs/foldfitdialog.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace strativa {
namespace {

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
    return fit;
}

TEST(FoldFitDialog, ShowsBothModelsAndPutsTheChosenOneInForce)
{
    FoldFitDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Fit Fold"));
    EXPECT_FALSE(dialog.isModal());
    FoldFits fits{fitted(41.26, 19.94, 0, 0.0), fitted(41.31, 20.04, 18.77, 2.2)};
    dialog.showFits(fits);

    using D = FoldFitDialog;
    const QString degree(QChar(0x00B0));
    EXPECT_EQ(dialog.cellText(D::Longitudinal, D::Conical), "41.3" + degree + "  ± 1.0" + degree);
    EXPECT_EQ(dialog.cellText(D::Vertex, D::Conical), "18.8" + degree + "  ± 2.2" + degree);
    EXPECT_EQ(dialog.cellText(D::Vertex, D::Cylindrical), "0.0" + degree);
    EXPECT_EQ(dialog.cellText(D::FoldType, D::Conical), QStringLiteral("Normal Conical Fold"));
    EXPECT_EQ(dialog.cellText(D::FoldType, D::Cylindrical), QStringLiteral("Cylindrical Fold"));
    EXPECT_EQ(dialog.cellText(D::Misfit, D::Cylindrical), "2.5" + degree);
    EXPECT_EQ(dialog.cellText(D::Readings, D::Conical), QStringLiteral("120"));
    EXPECT_TRUE(dialog.verdict->text().contains(QStringLiteral("conical fold")));

    std::vector<FoldModel> chosen;
    QObject::connect(&dialog, &FoldFitDialog::modelChosen,
                     [&](const FoldModel &model) { chosen.push_back(model); });
    dialog.useConical->click();
    dialog.useCylindrical->click();
    ASSERT_EQ(chosen.size(), 2u);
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
    EXPECT_EQ(dialog.cellText(FoldFitDialog::Longitudinal, FoldFitDialog::Conical),
              foldFitProblem(fits.conical));
    EXPECT_EQ(dialog.cellText(FoldFitDialog::Plunge, FoldFitDialog::Conical), QString());
    EXPECT_EQ(dialog.verdict->text(), foldFitProblem(fits.cylindrical));
}

} // namespace
} // namespace strativa
