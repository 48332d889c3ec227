#pragma once
// The small dialogs of a payable title's occurrences: the occurrence editor (the record
// protocol on the detail's occurrence history; the complement's shape follows the kind), the
// read-only observation viewer, and the titles of one purchase note.
#include "frame/C_DetailGrid2.h"
#include "frame/C_Single_Form.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace payables {

struct VencimentosNotaEntrada;

class TF_Titulo_Pagar_Detalhe_Ocorrencia : public velmo::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Detalhe_Ocorrencia(Form* owner = nullptr);
    platform::ui::DataSource* DS_HistoricoOcorrencia;
    platform::ui::DBEdit *DBEdit_Data, *DBEdit1;
    platform::ui::DBText* DBText_Descricao;
    platform::ui::SpeedButton* b_ocorrencia;
    // The complement is typed here and copied into COMPLEMENTO at every change.
    platform::ui::Edit* AdrockMaskEdit1;
    platform::ui::DBMemo* DBMemo_Observacao;

    void FormShow(QObject* sender) override;
    void b_ocorrenciaClick(QObject* sender);
    // The kind read: a kind the user may not use is refused (focus kept); the complement edit
    // takes the kind's shape; the description shown follows the code.
    void DBEdit1Exit(QObject* sender);
    void AdrockMaskEdit1Change(QObject* sender);
    void B_NovoClick(QObject* sender) override;
    void Novo() override;
};

class TF_Titulo_Pagar_Ocorrencia : public velmo::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Ocorrencia(Form* owner = nullptr);
    platform::ui::Memo* mObservacao;
};

class TF_Titulo_Pagar_Vencimentos_Notas_Entrada : public velmo::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Vencimentos_Notas_Entrada(Form* owner = nullptr);
    qint64 pb_Sequencial_Nota_Entrada = 0;
    platform::db::Query* Q_VencimentosNotaEntrada;
    platform::ui::DataSource* DS_VencimentosNotaEntrada;
    platform::ui::DBGrid* DBGrid1;
    void Abre(const VencimentosNotaEntrada& nota);
    void FormShow(QObject* sender) override;
};

// The occurrence text of a kind the user may not use, the user and the kind between quotes.
QString TextoSemPermissaoOcorrencia(const QString& descricao);

void RegistraDialogosOcorrencia();

}  // namespace payables
