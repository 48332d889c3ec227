#pragma once
// The observation of the documents selected on an e-document panel: the body observation of
// outgoing notes, the additional observation of incoming notes ("ne") or the general one of
// CT-e ("ct"). The panel creates it for one use, hands over its state, kind, connection,
// observation data and itself through the setters (in that order), and shows it modally. Saving
// writes the text to every selected document in one transaction on that connection (asking
// first when there are several) and reports a failure itself; a cancelled document is read-only.
#include "edoc/IImplementsEdoc.h"
#include "edoc/U_eDocObservacao_Abertura.h"
#include "frame/C_DetailGrid5.h"
#include "platform/db/Database.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"

namespace invoicing {

class TF_eDocObservacao : public velmo::TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_eDocObservacao(Form* owner = nullptr);

    platform::ui::Label* Label1;
    platform::ui::DBMemo* DBMemo1;

    void prc_set_situacaoDocumento(const QString& p_situacao);
    void prc_set_tipoObservacao(const QString& p_tipoObservacao);
    void prc_set_database(platform::db::Database* p_database);
    void prc_set_dsObservacoes(platform::ui::DataSource* p_dataSource);
    void prc_set_telaEdoc(edoc::IImplementsEdoc* p_telaEdoc);

    // The panel's opening: state, kind, connection, observation row and the panel, in that order.
    void abrir(const edoc::AberturaObservacao& abertura);

    void FormShow(QObject* sender) override;
    void B_GravaClick(QObject* sender) override;
    void gravaObservacoes();

private:
    void gravarObservacaoSaida(platform::db::Query& Q_Notas);
    void gravarObservacaoEntrada(platform::db::Query& Q_Notas);
    void gravarObservacaoMDFe();
    void gravarObservacaoCTe(platform::db::Query& Q_Notas);
    // Asks when the selection holds several documents, then writes each in one transaction.
    void grava(platform::db::Query& Q_Notas, const char* sql, const QString& chave, const QString& documento);

    platform::db::Database* database = nullptr;
    platform::ui::DataSource* dataSource = nullptr;
    QString situacao, tipoObservacao;
    edoc::IImplementsEdoc* telaEdoc = nullptr;
};

extern platform::ui::GlobalForm<TF_eDocObservacao> F_eDocObservacao;

// Registers the screen "TF_eDocObservacao", opened with an edoc::AberturaObservacao; called at the
// library's start-up.
void RegistraEDocObservacao();

}  // namespace invoicing
