#include "window/form/fieldreading.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QToolTip>

#include <string>

FieldReading::FieldReading(const std::array<QLineEdit*, 6>& fields, QObject* parent) : QObject(parent), fields_(fields) {}

std::optional<WaveParameters> FieldReading::read(const WaveParameters& base) const
{
    std::array<std::string, 6> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = fields_[i]->text().toStdString();
    WaveParameters waves = base;
    const auto refused = ReadParameters(texts, waves);
    if (!refused)
        return waves;
    QLineEdit* field = fields_[static_cast<std::size_t>(*refused)];
    field->setFocus();
    field->selectAll();
    // Both faces say the refusal, under the lesson's context Fields.
    QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), QCoreApplication::translate("Fields", "Number too large"), field);
    return std::nullopt;
}
