#pragma once
// The promissory note: one framed note per title of selection key 0 (value and due date also
// in words), each followed by the titles whose receipts it stands for. Printing no title
// previews one empty page.
#include <QList>

#include "frame/U_Listagem.h"
#include "platform/db/DataSet.h"
#include "platform/rtl/Extenso.h"
#include "platform/ui/Form.h"

namespace receivables {

class TF_RRelatorioNotaPromissoria : public velmo::TF_Relatorio_Default {
    Q_OBJECT
public:
    explicit TF_RRelatorioNotaPromissoria(QObject* owner = nullptr);

    platform::db::Query *Q_Relatorio, *Q_Titulos;
    rtl::TExtenso Extenso1, Extenso2;  // the value (currency words), day and year (none)
    platform::print::BandaRelatorio* DetailBand1;
    // The two lines of the due date and of the value in words.
    platform::print::ElementoRelatorio *QRLabel_Data1, *QRLabel_Data2, *QRLabel_Valor1, *QRLabel_Valor2;

    void DetailBand1BeforePrint(platform::print::BandaRelatorio& band);
    // Words wrapped in the element's font and width, then each of the two lines filled with
    // " *" to the element's end.
    static void DivideEmDuasLinhas(const QString& palavras, platform::print::ElementoRelatorio& linha1,
                                   platform::print::ElementoRelatorio& linha2);

private:
    bool primeiraLinha_ = true;
};

extern platform::ui::GlobalForm<TF_RRelatorioNotaPromissoria> F_RRelatorioNotaPromissoria;

// Puts the keys in selection key 0 and previews their notes.
void ImprimeNotasPromissorias(const QList<long long>& chaves);

}  // namespace receivables
