#pragma once
// Fixture: the bases the loophole cases derive from.

#include <QDialog>
#include <QWidget>
#include <QWizard>

class TQumoForm : public QWidget {};
class TQumoDBForm : public TQumoForm {};
class TQumoDBgrid;
class TQumoClientDataSet;
