// Captions with a mnemonic that name no control get the control beside them
// in their layout; one with nothing beside it loses the "&".

#include "widgets/Labelbuddies.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

QString S(const char* text)
{
    return QString::fromUtf8(text);
}

TEST(Labelbuddies, EachLayoutGivesTheControlBesideTheCaption)
{
    QWidget root;
    auto* outer = new QVBoxLayout(&root);

    // A form row whose field is a layout: its first control.
    auto* form = new QFormLayout;
    outer->addLayout(form);
    auto* formLabel = new QLabel(S("&Instelling"));
    auto* row = new QHBoxLayout;
    auto* browse = new QLineEdit;
    row->addWidget(new QLabel(S("code")));
    row->addWidget(browse);
    row->addWidget(new QPushButton(S("...")));
    form->addRow(formLabel, row);
    // A caption over the whole row names the control below it.
    auto* spanning = new QLabel(S("&Opmerking"));
    auto* remark = new QLineEdit;
    form->addRow(spanning);
    form->addRow(remark);

    // A grid row: the next cell, past an empty one; a caption above.
    auto* grid = new QGridLayout;
    outer->addLayout(grid);
    auto* gridLabel = new QLabel(S("&Periode"));
    auto* period = new QComboBox;
    grid->addWidget(gridLabel, 0, 0);
    grid->addWidget(period, 0, 2);
    auto* above = new QLabel(S("&Tot"));
    auto* until = new QLineEdit;
    grid->addWidget(above, 1, 3);
    grid->addWidget(until, 2, 3);

    // A box: the next item, skipping a stretch; another caption stops it.
    auto* box = new QHBoxLayout;
    outer->addLayout(box);
    auto* boxLabel = new QLabel(S("&Week"));
    auto* week = new QCheckBox;
    box->addWidget(boxLabel);
    box->addStretch();
    box->addWidget(week);
    auto* alone = new QLabel(S("Be&geleider && co"));
    auto* next = new QLabel(S("naam"));
    box->addWidget(alone);
    box->addWidget(next);

    // A caption that has its control already keeps it.
    auto* named = new QLabel(S("&Naam"));
    auto* name = new QLineEdit;
    auto* other = new QLineEdit;
    named->setBuddy(name);
    outer->addWidget(named);
    outer->addWidget(other);
    outer->addWidget(name);
    // Texts without a mnemonic stay as they are.
    auto* plain = new QLabel(S("Kosten && baten"));
    outer->addWidget(plain);
    outer->addWidget(new QLineEdit);

    Labelbuddies::Attach(&root);

    EXPECT_EQ(formLabel->buddy(), browse);
    EXPECT_EQ(spanning->buddy(), remark);
    EXPECT_EQ(gridLabel->buddy(), period);
    EXPECT_EQ(above->buddy(), until);
    EXPECT_EQ(boxLabel->buddy(), week);
    EXPECT_EQ(named->buddy(), name);
    EXPECT_EQ(plain->buddy(), nullptr);
    EXPECT_EQ(plain->text(), S("Kosten && baten"));
    // Nothing beside it to name: the text without its mnemonic.
    EXPECT_EQ(alone->buddy(), nullptr);
    EXPECT_EQ(alone->text(), S("Begeleider && co"));
}

} // namespace
