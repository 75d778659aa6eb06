/*
 * Reads the six line edits into a copy of the base wave parameters. texts() gathers their strings,
 * ReadParameters fills the copy and gives the index of any field it refuses, and refuse() gives
 * that field the keyboard, selects its text and shows why under it.
 */
#include "window/form/fieldreading.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QToolTip>

FieldReading::FieldReading(const std::array<QLineEdit*, 6>& fields, QObject* parent) : QObject(parent), fields_(fields) {}

Lesson::Texts FieldReading::texts() const
{
    Lesson::Texts texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = fields_[i]->text().toStdString();
    return texts;
}

bool FieldReading::refuse(std::optional<int> index) const
{
    // An empty index or one outside 0 to 5 refuses nothing and returns false, so callers can pass
    // ReadParameters' result straight through.
    if (!index || *index < 0 || *index >= int(fields_.size()))
        return false;
    QLineEdit* field = fields_[static_cast<std::size_t>(*index)];
    field->setFocus();
    field->selectAll();
    // Both faces say the refusal, under the lesson's context Fields.
    QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), QCoreApplication::translate("Fields", "Number too large"), field);
    return true;
}

std::optional<WaveParameters> FieldReading::read(const WaveParameters& base) const
{
    WaveParameters waves = base;
    if (refuse(ReadParameters(texts(), waves)))
        return std::nullopt;
    return waves;
}
