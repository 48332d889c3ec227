#pragma once
// The documents of the CT-e ticked on an e-document panel (filed by the panel under selection
// key 16): the service contract and the declaration filled from the user's templates, and the
// freight letter and the trip's supply report, which the opening panel prints itself. Created
// owned by the panel, shown modally and released for each use.
#include <QStringList>

#include <functional>
#include <memory>

#include "frame/C_Print_Form.h"

namespace platform::db {
class Query;
}
namespace platform::print {
class Relatorio;
}

namespace edoc {

class TF_eDocImpressaoDocumentos : public velmo::TF_Print_Form5 {
    Q_OBJECT
public:
    // A print of the panel: `visualizar` true from the preview button, false from the print button.
    using ImpressaoPainel = std::function<void(bool visualizar)>;
    using ImprimeCartaFrete = ImpressaoPainel;
    TF_eDocImpressaoDocumentos(platform::ui::Form* owner, ImpressaoPainel cartaFrete, ImpressaoPainel abastecimento = {});
    ~TF_eDocImpressaoDocumentos() override;

    platform::ui::CheckBox *chkContrato, *chkDeclaracao, *chkCartaFrete, *chkAbastecimento;
    // The documents the CT-e under key 16 can have printed, with their state and mode.
    platform::db::Query* ppQ_Reports;

    void FormShow(QObject* sender) override;
    // Preview (B_Visualiza) or print (B_Imprime): refused when no box is ticked or a CT-e of
    // normal emission is not authorised; then the ticked documents, and "Processo Concluído!".
    void B_VisualizaClick(QObject* sender) override;

    // The number of the template entry being filled, and the documents of the run.
    int Contador() const { return cont; }
    const QStringList& DocumentosGerados() const { return DocOpenOffice; }

private:
    ImpressaoPainel cartaFrete_, abastecimento_;
    QString DiretorioTemp, Software;
    int cont = 0;
    QStringList DocOpenOffice;

    // The band report of the last band-report entry.
    std::unique_ptr<platform::print::Relatorio> CurrentReport;

    // In mode "R" each query also gets its pipeline, named after it.
    void criarConsultas(const QString& modo, long long ID);
    void liberarConsultas(long long ID);
    void consultaMestreAfterScroll(platform::db::Query& mestre);
    // The entry's text template written under the entry's file name and filled once per master
    // record; false (after its warning) when it cannot be read.
    bool prepararDocumento(long long ID, QObject* Sender);
    // A band-report entry: the template row's layout fed by the template's queries, previewed,
    // or printed on the current printer, one copy, without the print dialog.
    void criarRelatorio();
    void prepararRelatorio(long long ID);
    void visualizarRelatorio(long long ID);
    void imprimirRelatorio(long long ID);
};

extern platform::ui::GlobalForm<TF_eDocImpressaoDocumentos> F_eDocImpressaoDocumentos;

}  // namespace edoc
