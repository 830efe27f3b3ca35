// What the fold fit says in words and as a table: why a fit failed, which model the readings
// call for, the model it proposes and the table for scripts.

#include "foldfit.h"

#include <QStringList>

#include <cmath>

namespace strativa {

// Empty for a fitted model, otherwise one sentence naming why the fit failed; foldFitVerdict joins
// it with more text.
QString foldFitProblem(const FoldFit &fit)
{
    switch (fit.status) {
    case FoldFit::Status::Fitted:
        return {};
    case FoldFit::Status::TooFewReadings:
        return QStringLiteral("At least three readings are needed for a fit.");
    case FoldFit::Status::NoAxis:
        return QStringLiteral("The poles form one cluster: they define no fold axis.");
    case FoldFit::Status::NotConverged:
        return QStringLiteral("The conical fit did not converge.");
    case FoldFit::Status::NoCone:
        // The limit printed in place of %1 is kMaxFitVertex, put in by arg.
        return QStringLiteral("No conical fold fits: the best cone's vertex angle passes "
                              "%1 degrees.")
            .arg(kMaxFitVertex);
    }
    // A status value outside the listed cases falls out of the switch and gets the empty string
    // too.
    return {};
}

// Warranted only when all of these hold: the cone fitted, its vertex interval is known, the vertex
// lies outside that interval around 0, and the extra parameter's test is known and significant.
// foldFitVerdict tests the same conditions one by one to say which one fails.
bool conicalWarranted(const FoldFits &fits)
{
    const FoldFit &cone = fits.conical;
    return cone.fitted() && cone.vertexError && std::abs(cone.vertex) > *cone.vertexError &&
           cone.extraParameter && cone.extraParameter->significant();
}

QString foldFitVerdict(const FoldFits &fits)
{
    const FoldFit &cone = fits.conical;
    // NoAxis is tested before the general failure below so that this case gets its extra advice;
    // any other cylindrical failure gives only its problem.
    if (fits.cylindrical.status == FoldFit::Status::NoAxis)
        return foldFitProblem(fits.cylindrical) + u' ' +
               QStringLiteral("The beds in view dip alike, give or take their scatter: there is "
                              "no fold here to fit, and no model to use. Choose a depth interval "
                              "across a fold.");
    if (!fits.cylindrical.fitted())
        return foldFitProblem(fits.cylindrical);
    // From here on the cylinder is fitted, so a failed cone still leaves a model to name.
    if (!cone.fitted())
        return foldFitProblem(cone) + u' ' +
               QStringLiteral("The cylindrical fold is the model for these readings.");
    if (!cone.vertexError)
        return QStringLiteral("The readings leave the vertex angle undetermined: the cylindrical "
                              "fold explains them as well.");
    // Example: V = 1.5 with an interval of 2.0 ends here, while V = 3.0 with the same interval
    // goes on.
    if (std::abs(cone.vertex) <= *cone.vertexError)
        return QStringLiteral("The vertex angle is within its interval of 0: the cylindrical "
                              "fold explains the readings as well.");
    // Only the extra-parameter test can still fail here, since the earlier checks covered the rest
    // of conicalWarranted.
    if (!conicalWarranted(fits))
        return QStringLiteral("The vertex angle stands out of its interval, but the cone fits "
                              "the readings no better than a cylinder by what its extra "
                              "parameter costs: the cylindrical fold explains them as well.");
    return QStringLiteral("The cone fits the readings better than the cylinder by more than its "
                          "extra parameter costs, and its vertex angle differs from 0 by more "
                          "than its interval: the readings call for a conical fold.");
}

namespace {

// Rounds to one decimal. The + 0.0 turns a negative zero, such as the one from -0.04, into 0.
double tenths(double value)
{
    // -0.0 would be shown and saved with its sign.
    return std::round(value * 10) / 10 + 0.0;
}

} // namespace

FoldModel foldModelOf(const FoldFit &fit)
{
    // L rounds to 360 only from just below it, which is north.
    const double l = tenths(fit.longitudinal);
    // Example: 359.96 rounds to 360.0 and is stored as 0.0. Plunge and vertex angle are only
    // rounded.
    return {Loose(l >= 360 ? 0.0 : l), Loose(tenths(fit.plunge)), Loose(tenths(fit.vertex))};
}

namespace {

// An azimuth as printed to the hundredth: one that rounds up to 360 is north, 0.
double hundredthsOfAzimuth(double azimuth)
{
    // Example: 359.996 becomes 36000 hundredths, that is 360, and then 0.
    const double rounded = std::round(wrapDegrees(azimuth) * 100) / 100;
    return rounded >= 360 ? 0.0 : rounded + 0.0;
}

} // namespace

QString foldFitTable(const FoldFits &fits)
{
    // Every number has two decimals, so each column keeps a fixed format for scripts.
    const auto number = [](double value) { return QString::number(value, 'f', 2); };
    // An interval the fit could not give is printed as a dash.
    const auto error = [&](const std::optional<double> &value) {
        return value ? number(*value) : QStringLiteral("-");
    };
    // Nine columns: the model name, seven values and the reading count.
    QString table = QStringLiteral("model L P V L95 P95 V95 rms n\n");
    const std::pair<const char *, const FoldFit *> rows[] = {{"cylindrical", &fits.cylindrical},
                                                             {"conical", &fits.conical}};
    for (const auto &[name, fit] : rows) {
        QStringList fields{QLatin1String(name)};
        // A failed fit gets seven dashes in place of its seven values, so every row keeps nine
        // fields.
        if (fit->fitted())
            fields << number(hundredthsOfAzimuth(fit->longitudinal)) << number(fit->plunge)
                   << number(fit->vertex) << error(fit->longitudinalError)
                   << error(fit->plungeError) << error(fit->vertexError) << number(fit->rmsMisfit);
        else
            for (int k = 0; k < 7; ++k)
                fields << QStringLiteral("-");
        // The reading count is written even for a fit that failed.
        fields << QString::number(fit->readingCount);
        table += fields.join(u' ') + u'\n';
    }
    return table;
}

} // namespace strativa
