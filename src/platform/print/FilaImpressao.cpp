/*
 * Counts the user's active CUPS jobs that carry exactly the given title, asking the server anew at
 * each call.
 */
#include "platform/print/FilaImpressao.h"

#include <cups/cups.h>

namespace platform::print {

int TrabalhosPendentes(const QString& fila, const QString& titulo) {
    cups_job_t* trabalhos = nullptr;
    const QByteArray nome = fila.trimmed().toUtf8();
    // On an error the total is -1, so the loop is skipped and the count stays 0.
    const int total = cupsGetJobs2(CUPS_HTTP_DEFAULT, &trabalhos, nome.isEmpty() ? nullptr : nome.constData(), 1, CUPS_WHICHJOBS_ACTIVE);
    int meus = 0;
    for (int i = 0; i < total; ++i)
        if (trabalhos[i].title && QString::fromUtf8(trabalhos[i].title) == titulo) ++meus;
    if (trabalhos) cupsFreeJobs(total, trabalhos);
    return meus;
}

}  // namespace platform::print
