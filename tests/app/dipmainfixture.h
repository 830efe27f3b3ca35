#pragma once

#include "scriptedplatform.h"

#include "app/dipmain.h"
#include "app/toolbar.h"
#include "dialogs/intform.h"
#include "model/project.h"
#include "plots/imagesurface.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

// The main window on a 1280 x 1024 screen with the scripted platform, and ways to reach its
// menu items and toolbar buttons by name.
namespace strativa {

const QString kSmall = QStringLiteral(STRATIVA_TEST_DATA "/small.dip");
const QString kWords = QStringLiteral(STRATIVA_TEST_DATA "/words.txt");
const QString kAnticline = QStringLiteral(STRATIVA_SAMPLES "/anticline.dip");

// The commands of a loaded project. Unzoom, in the menu and on the toolbar, comes and goes
// with the windows it can go back to.
const char *const kProjectItems[] = {
    "mnusaveproj", "mnusproj",    "mnugraphic", "mnugdad",    "mnuexport",  "mnuinterp",
    "mnuwellinfo", "mnutopedit",  "mnuncolors", "mnudva",     "mnutangent", "mnufull",
    "mnuzoom",     "mnulongtran", "mnuprint",   "mnupreview", "mnufitfold", "mnuzones"};
const char *const kGreyedTools[] = {"Toolwell", "tooldva",  "tooltan", "toolprint",
                                    "toollong", "toolfull", "toolplus"};

class DipmainTest : public testing::Test
{
protected:
    DipmainTest() : window(project, platform, QSize(1280, 1024))
    {
        window.show();
        QApplication::processEvents();
    }

    QAction *item(const char *name)
    {
        return window.findChild<QAction *>(QString::fromLatin1(name));
    }
    ToolImage *tool(const char *name)
    {
        return window.findChild<ToolImage *>(QString::fromLatin1(name));
    }
    bool projectCommandsEnabled()
    {
        bool all = true;
        bool none = true;
        for (const char *name : kProjectItems) {
            all = all && item(name)->isEnabled();
            none = none && !item(name)->isEnabled();
        }
        for (const char *name : kGreyedTools) {
            const bool greyed = tool(name)->shown() == ToolImage::Greyed;
            all = all && !greyed;
            none = none && greyed;
        }
        EXPECT_TRUE(all || none) << "project commands half enabled";
        return all;
    }
    int colouredPixels()
    {
        const QImage &image = window.dadSurface().image();
        int count = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2) {
                const QColor c = image.pixelColor(x, y);
                count += c.red() != c.green() || c.green() != c.blue();
            }
        return count;
    }
    void newProject(const QString &path)
    {
        platform.fileAnswers.push_back(path);
        item("mnunewproj")->trigger();
    }
    // The depth display as drawn now.
    QImage display() { return window.dadSurface().image().copy(); }
    // The Smoothing Off (0) and On (1) buttons beside the depth display.
    QRadioButton *option1(int index)
    {
        return window.findChild<QRadioButton *>(QStringLiteral("Option1_%1").arg(index));
    }
    Intform *openInterpretations()
    {
        item("mnuinterp")->trigger();
        return window.interpretationsForm();
    }
    void saveInterpretationAs(const QString &name)
    {
        Intform *form = openInterpretations();
        form->Text1->setText(name);
        form->InterpSave->click();
    }

    Project project;
    ScriptedPlatform platform;
    Dipmain window;
};

} // namespace strativa
