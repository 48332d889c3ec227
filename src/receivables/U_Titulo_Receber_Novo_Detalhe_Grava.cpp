// The detail's save with its observation rows, and the observation tab's buttons.
#include "frame/MontagemTela.h"
#include "frame/U_VELMO.h"
#include "invoicing/U_DevolucaoMercadoriaAssistente.h"
#include "platform/db/Transacao.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_SQL.h"

#include <memory>

using platform::db::DataSet;
using platform::db::DataSetState;

namespace receivables {

bool TF_Titulo_Receber_Novo_Detalhe::tituloDevolucao() const {
    return invoicing::F_DevolucaoMercadoriaAssistente.Assigned() && invoicing::F_DevolucaoMercadoriaAssistente->titulo_devolucao;
}

void TF_Titulo_Receber_Novo_Detalhe::Grava() {
    TF_DetailGrid2::Grava();
    // Written in the save's transaction by OnCommit; kept pending when the save failed.
    if (Q_Observacao->Active()) Q_Observacao->CommitUpdates();
}

void TF_Titulo_Receber_Novo_Detalhe::B_GravaClick(QObject*) {
    // The pending exit runs first, so that its value reaches the row.
    ExecutaOnExit();
    if (Q_Observacao->Active()) {
        if (Q_Observacao->Editing()) Q_Observacao->Post();
        descartaObservacoesIncompletas();
    }
    if (tituloDevolucao()) {
        // The wizard stores everything at its end: no transaction here. The title goes first, so that
        // the rows of a new title find it.
        if (MainTable) MainTable->ApplyUpdates();
        if (Q_Observacao->Active()) Q_Observacao->ApplyUpdates();
        Close();
    } else {
        Grava();
        Close();
    }
    HabilitaDesconto(!InstrucaoAlteraCampo(QStringLiteral("T")));
    HabilitaEmpresaLocal(!InstrucaoAlteraCampo(QStringLiteral("L")));
}

void TF_Titulo_Receber_Novo_Detalhe::Q_ObservacaoAfterInsert(DataSet& d) {
    d.FieldByName(QStringLiteral("ID_TITULO_RECEBER_OBSERVACAO"))
        .SetValue(velmo::RetornaSequencia(QStringLiteral("VELMO_FIN.SQ_TITULO_RECEBER_OBSERVACAO")));
    d.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetValue(valor("SEQUENCIAL_TITULO_RECEBER"));
}

void TF_Titulo_Receber_Novo_Detalhe::descartaObservacoesIncompletas() {
    // A row without its day or its value is no observation. The grid posts each cell as it is
    // typed, so a row is judged only when the title is saved, not while half typed.
    auto& d = *Q_Observacao;
    d.First();
    while (!d.Eof()) {
        if (d.FieldByName(QStringLiteral("DIA")).AsString().trimmed().isEmpty() || d.FieldByName(QStringLiteral("VALOR")).IsNull())
            d.Delete();
        else
            d.Next();
    }
}

void TF_Titulo_Receber_Novo_Detalhe::b_add_observacaoClick(QObject*) {
    // The rows need a stored title.
    if (MainTable && MainTable->State() == DataSetState::Insert && !tituloDevolucao()) {
        Grava();
        Altera();
    }
    if (!Q_Observacao->Active()) abreDoTitulo(*Q_Observacao);
    Q_Observacao->Append();
    DBGrid_Observacao->setFocus();
}

void TF_Titulo_Receber_Novo_Detalhe::b_mod_observacaoClick(QObject*) {
    if (!Q_Observacao->Active()) return;
    Q_Observacao->Edit();
    DBGrid_Observacao->setFocus();
}

void TF_Titulo_Receber_Novo_Detalhe::b_del_observacaoClick(QObject*) {
    if (!Q_Observacao->Active() || Q_Observacao->IsEmpty()) return;
    Q_Observacao->Delete();
    platform::db::Database& db =
        Q_Observacao->database() ? *Q_Observacao->database() : platform::db::Database::byName(QStringLiteral("Data_Base"));
    if (tituloDevolucao()) {
        Q_Observacao->ApplyUpdates();
        return;
    }
    platform::db::EmTransacao(db, [this] { Q_Observacao->ApplyUpdates(); });
    Q_Observacao->CommitUpdates();
}

void TF_Titulo_Receber_Novo_Detalhe::AtualizaTituloReceber() {
    platform::db::Query* lista = lista_->Q_Titulo_Receber;
    // Whatever happens, the clerk goes on editing the row.
    struct Edita {
        platform::db::Query* q;
        ~Edita() {
            try {
                if (q->Active()) q->Edit();
            } catch (...) {
            }
        }
    } edita{lista};
    std::unique_ptr<platform::db::Query> q(velmo::CriaConsulta(nullptr, "Q_AtualizaTitulo", Q_AtualizaTitulo_SQL));
    q->ParamByName(QStringLiteral("SEQUENCIAL")).setValue(valor("SEQUENCIAL_TITULO_RECEBER"));
    q->Open();
    if (q->IsEmpty() || lista->IsEmpty()) return;
    // The stored values become the row's own: no change to apply, no write of the title.
    const int registro = lista->RecNo() - 1;
    for (int i = 0; i < q->FieldCount(); ++i)
        if (auto* f = lista->FindField(q->Fields(i).FieldName())) lista->SetShownValue(registro, f->Index(), q->Fields(i).Value());
}

}  // namespace receivables
