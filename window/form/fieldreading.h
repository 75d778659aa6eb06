#pragma once

#include "lesson/lesson.h"
#include "sim/waves.h"

#include <QObject>

#include <array>
#include <optional>

class QLineEdit;

// The six fields read into waves, all or nothing: a number too large for
// them is refused at its field, which is selected and says why.
class FieldReading : public QObject {
    Q_OBJECT

public:
    FieldReading(const std::array<QLineEdit*, 6>& fields, QObject* parent);

    // The fields' texts, as the lesson reads them.
    Lesson::Texts texts() const;
    // The field numbered index is refused: it is selected and says why.
    // Gives whether anything was refused.
    bool refuse(std::optional<int> index) const;
    // The fields' waves over base, or none when a field is refused.
    std::optional<WaveParameters> read(const WaveParameters& base) const;

private:
    std::array<QLineEdit*, 6> fields_;
};
