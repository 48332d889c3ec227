#include "invoicing/U_Cancela_Nota.h"

#include "billing/U_Faturamento.h"
#include "frame/U_VELMO.h"
#include "invoicing/U_Cancela_Nota_SQL.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace invoicing {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Database;
using platform::db::EmTransacao;
using platform::db::Sql;

GlobalForm<TF_Nota_Fiscal_Cancela> F_Nota_Fiscal_Cancela;

namespace {

Database& base() { return Database::byName(QStringLiteral("Data_Base")); }
QString texto(const char* sql) { return QString::fromUtf8(sql); }

bool empresaFrigOuSoap(long long empresa) { return velmo::RamoFrigOuSoap(velmo::RetornaRamoAtividade(empresa)); }

QString textoAuditoria(const QString& acao) {
    return acao + QStringLiteral(" - Usuário: ") + velmo::RetornaUsuario() + QStringLiteral(" - Data: ") +
           rtl::DateTimeToStr(velmo::RetornaDataServidor());
}

}  // namespace

TF_Nota_Fiscal_Cancela::TF_Nota_Fiscal_Cancela(Form* owner) : TFilter(owner) {
    setObjectName(QStringLiteral("F_Nota_Fiscal_Cancela"));
    setWindowTitle(QStringLiteral("Cancelamento de Nota Fiscal de Saída"));
    resize(420, 170);
    Label1 = new Label(Panel_Client, QStringLiteral("Label1"), QStringLiteral("Motivo do Cancelamento"));
    Label1->setGeometry(16, 14, 380, 16);
    Edit1 = new Edit(Panel_Client, QStringLiteral("Edit1"));
    Edit1->SetMaxLength(40);
    Edit1->setGeometry(16, 34, 380, 22);
    CheckBox1 = new CheckBox(Panel_Client, QStringLiteral("CheckBox1"), QStringLiteral("Gerar uma nova nota para re-impressão"));
    CheckBox1->setGeometry(16, 68, 380, 20);
    Q_Nota = new platform::db::Query(this);
    Q_Nota->setObjectName(QStringLiteral("Q_Nota"));
    Q_Nota->SetSql(texto(Q_Nota_Cancela_SQL));
    OnShow = [this](QObject* s) { FormShow(s); };
    OnClose = [this](QObject* s, CloseAction& a) { FormClose(s, a); };
}

void TF_Nota_Fiscal_Cancela::FormShow(QObject*) {
    auto* lista = F_Nota_Faturada.get();
    const QString situacao = lista && lista->Q_Nota_Fiscal->Active() && !lista->Q_Nota_Fiscal->IsEmpty()
                                 ? lista->Q_Nota_Fiscal->FieldByName(QStringLiteral("SITUACAO")).AsString()
                                 : QString();
    const QString calculo = velmo::RetornaConfig(QStringLiteral("calculo_faturamento")).toString();
    CheckBox1->setEnabled(situacao == QLatin1String("I") && calculo != QLatin1String("METODO_B") &&
                          calculo != QLatin1String("METODO_H"));
    CheckBox1->setChecked(false);
}

void TF_Nota_Fiscal_Cancela::B_OKClick(QObject*) {
    auto* lista = F_Nota_Faturada.get();
    if (!lista || !lista->Q_Nota_Fiscal->Active() || lista->Q_Nota_Fiscal->IsEmpty()) return Close();
    auto& q = *lista->Q_Nota_Fiscal;
    const Alvo nota{q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value(),
                    q.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value(),
                    q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger()};
    Close();
    if (MessageDlg(QStringLiteral("Confirma o cancelamento da Nota de Saida!"), MsgDlgType::mtInformation, mbYes | mbNo) !=
        mrYes)
        return;
    cancela(nota);
}

void TF_Nota_Fiscal_Cancela::cancela(const Alvo& nota) {
    auto* lista = F_Nota_Faturada.get();
    if (!lista) return;
    const QVariant& chave = nota.chave;
    const QVariant& pedido = nota.pedido;
    const QString ramo = velmo::RetornaRamoAtividade(nota.empresa);
    const QString calculo = velmo::RetornaConfig(QStringLiteral("calculo_faturamento")).toString();
    const bool pacote = velmo::RamoFrigOuSoap(ramo) || ramo == QLatin1String("AGRI") ||
                        calculo == QLatin1String("METODO_B");
    const bool marchant = lista->CargaMarchantAtual();
    const int reimprimir = CheckBox1->isChecked() ? 1 : 0;
    EmTransacao(base(), [&] {
        Sql(texto(Grava_Motivo_Cancelamento_SQL)).Bind("mensagem", Edit1->text()).Bind("sequencial_nota_saida", chave).Exec();
        if (pacote) {
            Sql(texto(Cancelar_Nota_Saida_SQL))
                .Bind("SEQUENCIAL_PEDIDO", pedido)
                .Bind("SEQUENCIAL_NOTA_SAIDA", chave)
                .Bind("REIMPRIMIR_NOTA", reimprimir)
                .Exec();
            if (!reimprimir && marchant) Sql(texto(Libera_Caixas_Nota_SQL)).Bind("sequencial_nota_saida", chave).Exec();
        }
        // Outside the package case on an ordinary load the order goes with its note; otherwise
        // only once it has no live note left.
        bool cancelaPedido = true;
        if (pacote || marchant) {
            Q_Nota->Close();
            Q_Nota->ParamByName(QStringLiteral("sequencial_pedido")).setValue(pedido);
            Q_Nota->Open();
            cancelaPedido = Q_Nota->IsEmpty();
            Q_Nota->Close();
        }
        if (cancelaPedido)
            Sql(texto(Cancela_Pedido_SQL)).Bind("reimprimir_nota", reimprimir).Bind("sequencial_pedido", pedido).Exec();
    });
    MessageDlg(QStringLiteral("Cancelamento Concluído!"), MsgDlgType::mtInformation, mbOK);
}

void TF_Nota_Fiscal_Cancela::FormClose(QObject*, CloseAction&) {
    auto* lista = F_Nota_Faturada.get();
    if (!lista) return;
    lista->Q_Nota_Fiscal->Close();
    lista->Q_Nota_Fiscal->Open();
}

bool TF_Nota_Faturada::CargaMarchantAtual() const {
    auto* fat = billing::F_Faturamento.get();
    if (!fat || !fat->Q_Romaneio->Active() || fat->Q_Romaneio->IsEmpty()) return false;
    return fat->Q_Romaneio->FieldByName(QStringLiteral("MARCHANT")).AsInteger() > 0 ||
           fat->Q_Romaneio->FieldByName(QStringLiteral("DISTRIBUIR")).AsString() == QLatin1String("C");
}

void TF_Nota_Faturada::b_CancelarClick(QObject*) {
    if (utiliza_nfe == 1 && tipo_ambiente == 1 && tipo_emissor == 1) {
        MessageDlg(QStringLiteral("Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Velmo."), MsgDlgType::mtInformation,
                   mbOK);
        return;
    }
    if (Q_Nota_Fiscal->IsEmpty()) return;
    velmo::GravaLog(textoAuditoria(QStringLiteral("(Cancelamento) - Nota Saída: ") +
                                   Q_Nota_Fiscal->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsString()),
                    QStringLiteral("update"), QStringLiteral("F_Nota_Faturada"));
    {
        auto* d = Form::Create<TF_Nota_Fiscal_Cancela>(nullptr);
        F_Nota_Fiscal_Cancela = d;
        rtl::ScopeExit libera{[d] { d->Free(); }};
        d->ShowModal();
    }
    Ativa_Query(romaneio());
    CalculaPeso();
}

void TF_Nota_Faturada::B_DesfazerClick(QObject*) {
    if (Q_Nota_Fiscal->IsEmpty()) return;
    if (MessageDlg(QStringLiteral("Deseja desfazer faturamento?"), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
        rtl::Abort();
    const QVariant pedido = Q_Nota_Fiscal->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value();
    EmTransacao(base(), [&] {
        Sql(texto(Desfazer_Faturamento_SQL)).Bind("seq_romaneio", qlonglong(romaneio())).Bind("sequencial_pedido", pedido).Exec();
    });
    MessageDlg(QStringLiteral("Processamento Concluído!"), MsgDlgType::mtInformation, mbOK);
    Ativa_Query(romaneio());
    Q_Nota_Fiscal->Last();
    Label3->SetCaption(Q_Nota_Fiscal->IsEmpty() ? QStringLiteral("0")
                                                : Q_Nota_Fiscal->FieldByName(QStringLiteral("LINHA")).AsString());
    Label4->SetCaption(rtl::FormatFloat(QStringLiteral("###,###,##0.00"), Q_Total->FieldByName(QStringLiteral("TOTAL")).AsFloat()));
    CalculaPeso();
}

void TF_Nota_Faturada::b_excluirClick(QObject*) {
    auto* detalhe = qobject_cast<velmo::TF_DetailGrid2*>(F_Faturamento_Nota_Saida.data());
    if (!detalhe) return ScreenRegistry::NotAvailable();
    if (Q_Nota_Fiscal->IsEmpty()) return;
    const QString chave = Q_Nota_Fiscal->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsString();
    velmo::GravaLog(textoAuditoria(QStringLiteral("(Exclusão) - Nota Saída: ") + chave), QStringLiteral("delete"),
                    QStringLiteral("F_Nota_Faturada"));
    numero_nota = chave.toLongLong();
    try {
        detalhe->ExcluiRegistro(Q_Nota_Fiscal);
    } catch (const platform::db::DbError& e) {
        // The delete and its hooks were undone together; the note is listed again as it is.
        if (e.sqlState != QLatin1String("23503")) throw;
        Ativa_Query(romaneio());
        MessageDlg(QStringLiteral("A nota não pode ser excluída: há documentos ligados a ela. Nada foi alterado."),
                   MsgDlgType::mtError, mbOK);
        rtl::Abort();
    }
    Ativa_Query(romaneio());
    if (frig_ && billing::F_Faturamento && billing::F_Faturamento->distribuido) b_Adiciona->setEnabled(false);
    CalculaPeso();
}

// Both hooks run inside the delete's transaction, so a delete that fails keeps the note's titles,
// load rows and boxes as they were.
void TF_Nota_Faturada::Q_Nota_FiscalBeforeDelete(DataSet& ds) {
    const QVariant chave = ds.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value();
    // Whatever starts the delete, the release afterwards is of this note.
    numero_nota = chave.toLongLong();
    exclusaoFrig_ = empresaFrigOuSoap(ds.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger());
    if (!exclusaoFrig_) return;
    Sql(texto(Exclui_Item_Romaneio_SQL)).Bind("sequencial_romaneio", qlonglong(romaneio())).Bind("sequencial_nota_saida", chave).Exec();
    Sql(texto(Exclui_Titulos_Nota_SQL)).Bind("sequencial_nota_saida", chave).Exec();
}

void TF_Nota_Faturada::Q_Nota_FiscalAfterDelete(DataSet&) {
    if (!exclusaoFrig_ || !CargaMarchantAtual()) return;
    Sql(texto(Libera_Caixas_Nota_SQL)).Bind("sequencial_nota_saida", numero_nota).Exec();
}

}  // namespace invoicing
