// The settled tab's actions: cancelling a movement or one title of a bank movement, opening a
// settled line and printing a conversion's promissory notes.
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "receivables/U_RRelatorioNotaPromissoria.h"
#include "receivables/U_Recebimento_Titulo.h"
#include "receivables/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "receivables/U_Recebimento_Titulo_Cancela_SQL.h"

namespace receivables {

using namespace platform::ui;
using platform::db::Query;
using platform::db::Sql;

namespace {

enum class Movimento { Nenhum, Direto, Banco, Cheque, Conversao };

struct MovimentoAtual {
    Movimento tipo = Movimento::Nenhum;
    qint64 fatura = 0, movimento = 0, cheque = 0;
};

// The kind of the movement grid's current row, by its key columns.
MovimentoAtual movimentoAtual(Query& b) {
    MovimentoAtual m;
    if (!b.Active() || b.IsEmpty()) return m;
    auto chave = [&b](const char* campo) { return b.FieldByName(QString::fromLatin1(campo)).Value().toLongLong(); };
    const qint64 titulo = chave("TITULO");
    m.movimento = chave("MOVIMENTO_BANCARIO"), m.cheque = chave("CHEQUE_PRE"), m.fatura = chave("SEQUENCIAL_RECEBIMENTO_FATURA");
    if (titulo != 0 && m.movimento == 0 && m.cheque == 0) m.tipo = Movimento::Direto;
    else if (m.movimento != 0 && titulo == 0 && m.cheque == 0) m.tipo = Movimento::Banco;
    else if (m.cheque != 0 && titulo == 0 && m.movimento == 0) m.tipo = Movimento::Cheque;
    else if (m.fatura != 0) m.tipo = Movimento::Conversao;
    return m;
}

platform::db::Database& baseLiq() { return platform::db::Database::byName(QStringLiteral("Data_Base")); }

QString textoLiq(const char* sql) { return QString::fromUtf8(sql); }

}  // namespace

void TF_Recebimento_Titulo::ligaLiquidados() {
    Upd_Recebimento_Titulo2.ModifySQL = textoLiq(Upd_Recebimento_Titulo2_Modify_SQL);
    Upd_Recebimento_Titulo2.DeleteSQL = textoLiq(Upd_Recebimento_Titulo2_Delete_SQL);
    Upd_Recebimento_Titulo3.ModifySQL = textoLiq(Upd_Recebimento_Titulo3_Modify_SQL);
    Upd_Recebimento_Titulo3.DeleteSQL = textoLiq(Upd_Recebimento_Titulo3_Delete_SQL);
    Upd_Recebimento_Titulo4.ModifySQL = textoLiq(Upd_Recebimento_Titulo4_Modify_SQL);
    Upd_Recebimento_Titulo4.DeleteSQL = textoLiq(Upd_Recebimento_Titulo4_Delete_SQL);
    b_cancelar->OnClick = [this](QObject* o) { b_cancelarClick(o); };
    SpeedButton2->OnClick = [this](QObject* o) { SpeedButton2Click(o); };
    b_modifica->OnClick = [this](QObject* o) { b_modificaClick(o); };
    B_Imprime->OnClick = [this](QObject* o) { B_ImprimeClick(o); };
    DBGrid2->OnDblClick = [this](QObject* o) {
        if (b_modifica->isEnabled() && b_modifica->isVisible()) b_modificaClick(o);
    };
}

void TF_Recebimento_Titulo::b_cancelarClick(QObject*) {
    if (permite_cancelar != 1) return;
    const MovimentoAtual m = movimentoAtual(*Q_Baixa);
    if (m.tipo == Movimento::Nenhum) return;
    // 1.
    if (MessageDlg(QStringLiteral("Deseja Realmente Cancelar a Baixa ?"), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
    // 2-4. Committed here in every mode: a cancellation left open would be committed by a
    // later settlement or lost when a dialog rolled back.
    platform::db::EmTransacao(baseLiq(), [&] {
        switch (m.tipo) {
        case Movimento::Direto:
            Sql(textoLiq(Cancela_Recebimento_Fatura_SQL)).Bind("sequencial_recebimento_fatura", m.fatura).Exec();
            break;
        case Movimento::Banco:
            Sql(textoLiq(Cancela_Recebimento_Banco_SQL)).Bind("sequencial_movimento_bancario", m.movimento).Exec();
            Sql(textoLiq(Cancela_Movimento_Banco_SQL)).Bind("sequencial_movimento_bancario", m.movimento).Exec();
            break;
        case Movimento::Cheque:
            Sql(textoLiq(Cancela_Cheque_Pre_SQL)).Bind("sequencial_cheque_pre", m.cheque).Exec();
            break;
        case Movimento::Conversao:
            Sql(textoLiq(Cancela_Itens_Conversao_SQL)).Bind("sequencial_conversao", m.fatura).Exec();
            Sql(textoLiq(Cancela_Conversao_SQL)).Bind("sequencial_conversao", m.fatura).Exec();
            break;
        case Movimento::Nenhum:
            break;
        }
    });
    // 5.
    Reativa_Sql();
    SpeedButton1Click(SpeedButton1);
}

void TF_Recebimento_Titulo::SpeedButton2Click(QObject*) {
    if (permite_cancelar != 1) return;
    const MovimentoAtual m = movimentoAtual(*Q_Baixa);
    if (m.tipo != Movimento::Banco || !Q_Recebimento->Active() || Q_Recebimento->IsEmpty()) return;
    const qint64 titulo = Q_Recebimento->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value().toLongLong();
    bool semRecebimentos = false;
    // 1-5, committed here in every mode (as above).
    platform::db::EmTransacao(baseLiq(), [&] {
        // The database reopens the title with its receipt gone.
        Sql(textoLiq(Cancela_Recebimento_Titulo_SQL)).Bind("movimento_bancario", m.movimento).Bind("titulo", titulo).Exec();
        Q_Soma_Liquido->Close();
        Q_Soma_Liquido->ParamByName(QStringLiteral("MOVIMENTO_BANCARIO")).setValue(m.movimento);
        Q_Soma_Liquido->Open();
        semRecebimentos = Q_Soma_Liquido->FieldByName(QStringLiteral("CONTADOR")).AsInteger() == 0;
        if (semRecebimentos)
            Sql(textoLiq(Cancela_Movimento_Banco_SQL)).Bind("sequencial_movimento_bancario", m.movimento).Exec();
        else
            Sql(textoLiq(Atualiza_Valor_Movimento_SQL))
                .Bind("valor", Q_Soma_Liquido->FieldByName(QStringLiteral("VALOR")).AsDecimal().toString())
                .Bind("movimento_bancario", m.movimento)
                .Exec();
        Q_Soma_Liquido->Close();
    });
    // 6. The movement grid keeps its old value until searched again.
    if (semRecebimentos) {
        SpeedButton1Click(SpeedButton1);
    } else {
        Q_Recebimento->Close();
        Q_Recebimento->Open();
    }
    Reativa_Sql();
}

void TF_Recebimento_Titulo::b_modificaClick(QObject*) {
    const MovimentoAtual m = movimentoAtual(*Q_Baixa);
    Query* detalhe = DS_Detalhe->DataSet() ? dynamic_cast<Query*>(DS_Detalhe->DataSet()) : nullptr;
    if (!detalhe || !detalhe->Active() || detalhe->IsEmpty()) return;
    auto chave = [detalhe](const char* campo) { return detalhe->FieldByName(QString::fromLatin1(campo)).Value(); };
    // 1.
    Query& w = *Q_Recebimento_Titulo;
    w.Close();
    switch (m.tipo) {
    case Movimento::Direto:
        w.SetSql(textoLiq(Q_Linha_Fatura_SQL));
        w.UpdateObject = &Upd_Recebimento_Titulo4;
        w.ParamByName(QStringLiteral("SEQUENCIAL_RECEBIMENTO_FATURA")).setValue(chave("SEQUENCIAL_RECEBIMENTO_FATURA"));
        break;
    case Movimento::Banco:
        w.SetSql(textoLiq(Q_Linha_Banco_SQL));
        w.UpdateObject = &Upd_Recebimento_Titulo2;
        w.ParamByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).setValue(chave("SEQUENCIAL_MOVIMENTO_BANCARIO"));
        w.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).setValue(chave("SEQUENCIAL_TITULO_RECEBER"));
        break;
    case Movimento::Cheque:
        w.SetSql(textoLiq(Q_Linha_Cheque_SQL));
        w.UpdateObject = &Upd_Recebimento_Titulo3;
        w.ParamByName(QStringLiteral("ID_RECEBIMENTO_TITULO_CHEQUE")).setValue(chave("ID_RECEBIMENTO_TITULO_CHEQUE"));
        break;
    default:
        return;  // a conversion has no line of its own
    }
    w.Open();
    if (w.IsEmpty()) return;
    // 2-3. Only the accounts and the observation stay editable.
    auto* linha = Form::Create<TF_Recebimento_Titulo_Banco_Detalhe>(this);
    rtl::ScopeExit libera([linha] { linha->Free(); });
    for (CustomEdit* e : std::initializer_list<CustomEdit*>{linha->DBEdit_Bruto, linha->DBEdit_Liquido, linha->DBEdit_Acrescimo1,
                                                           linha->DBEdit_Acrescimo2, linha->DBEdit_Desconto1, linha->DBEdit_Desconto2}) {
        e->SetReadOnly(true);
        SetColor(e, clMenu());
    }
    Query* q = &w;
    linha->AlteraRegistro(q);
}

void TF_Recebimento_Titulo::B_ImprimeClick(QObject*) {
    const MovimentoAtual m = movimentoAtual(*Q_Baixa);
    if (m.tipo != Movimento::Conversao) return;
    Sql destinos(textoLiq(Q_Destinos_Conversao_SQL));
    Query& d = destinos.Bind("sequencial_conversao", m.fatura).Open();
    QList<long long> chaves;
    for (d.First(); !d.Eof(); d.Next()) chaves << d.Fields(0).Value().toLongLong();
    ImprimeNotasPromissorias(chaves);
}

}  // namespace receivables
