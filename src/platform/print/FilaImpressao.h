#pragma once
// The print system's queue, as the screens that wait for their own jobs see it.
#include <QString>

namespace platform::print {

// The user's jobs still waiting or printing on the queue (any queue when the name is empty)
// whose title is `titulo`; 0 when the print system cannot be asked.
int TrabalhosPendentes(const QString& fila, const QString& titulo);

}  // namespace platform::print
