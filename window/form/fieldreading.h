#pragma once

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

    // The fields' waves over base, or none when a field is refused.
    std::optional<WaveParameters> read(const WaveParameters& base) const;

private:
    std::array<QLineEdit*, 6> fields_;
};
