#include "loads/U_Faturamento_Detalhe_Romaneio_Transporte.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "billing/U_Faturamento.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "loads/U_Faturamento_Detalhe_Romaneio.h"
#include "loads/U_Faturamento_Detalhe_Romaneio_Dialogos.h"
#include "loads/U_Faturamento_Detalhe_Romaneio_Lista.h"
#include "loads/U_Faturamento_Detalhe_Romaneio_Transporte_SQL.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"

namespace loads {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::Field;
using platform::db::Query;

GlobalForm<TF_Faturamento_Detalhe_RomaneioValePedagio> F_Faturamento_Detalhe_RomaneioValePedagio;

namespace {

QString sqlTransporte(const char* sql) { return QString::fromUtf8(sql); }

bool vazioTransporte(const Field& f) { return f.IsNull() || f.AsString().trimmed().isEmpty(); }

// A masked text holding only the mask's separators was not typed.
bool semDigitos(const Field& f) {
    for (QChar c : f.AsString())
        if (c.isLetterOrNumber()) return false;
    return true;
}

}  // namespace

TransporteRomaneio::TransporteRomaneio(TF_Faturamento_Detalhe_Romaneio& tela, QWidget* aba) : QObject(&tela), t_(tela) {
    setObjectName(QStringLiteral("TransporteRomaneio"));
    Q_CteValePedagio = new Query(&t_, QStringLiteral("Data_Base"));
    Q_CteValePedagio->setObjectName(QStringLiteral("Q_CteValePedagio"));
    Q_CteValePedagio->SetSql(sqlTransporte(Q_CteValePedagio_SQL));
    auto* u = new platform::db::UpdateSql;
    u->InsertSQL = sqlTransporte(Q_CteValePedagio_Insert_SQL);
    u->ModifySQL = sqlTransporte(Q_CteValePedagio_Modify_SQL);
    u->DeleteSQL = sqlTransporte(Q_CteValePedagio_Delete_SQL);
    Q_CteValePedagio->CachedUpdates = true;
    Q_CteValePedagio->UpdateObject = u;
    connect(Q_CteValePedagio, &QObject::destroyed, [u] { delete u; });
    Q_CteValePedagio->BeforeOpen = [this](DataSet& d) { Q_CteValePedagioBeforeOpen(d); };
    Q_CteValePedagio->AfterOpen = [this](DataSet& d) { Q_CteValePedagioAfterOpen(d); };
    Q_CteValePedagio->AfterInsert = [this](DataSet& d) { Q_CteValePedagioAfterInsert(d); };
    Q_CteValePedagio->BeforePost = [this](DataSet& d) { Q_CteValePedagioBeforePost(d); };
    DS_CteValePedagio = new DataSource(&t_, QStringLiteral("DS_CteValePedagio"), Q_CteValePedagio);

    auto* l = new QHBoxLayout(aba);
    l->setContentsMargins(2, 2, 2, 2);
    grdValePedagioDBTV = new Grid(aba, QStringLiteral("grdValePedagioDBTV"), DS_CteValePedagio);
    grdValePedagioDBTV->ReadOnly = true;
    AddColumns(grdValePedagioDBTV, {
        {.Caption = "CNPJ Fornecedor", .FieldName = "FORNECEDOR_CNPJ", .Width = 150},
        {.Caption = "Número Comprovante", .FieldName = "NUM_COMPROVANTE", .Width = 140},
        {.Caption = "CNPJ Responsável pelo Pagamento", .FieldName = "RESPONSAVEL_CNPJ", .Width = 210},
        {.Caption = "Valor Vale Pedágio", .FieldName = "VALOR", .Width = 120, .Alignment = Qt::AlignRight | Qt::AlignVCenter},
    });
    grdValePedagioDBTV->ShowFooter = true;
    AddSummaries(grdValePedagioDBTV, {{.Column = "VALOR", .Decimals = 2, .EmptyWhenZero = false}});
    l->addWidget(grdValePedagioDBTV, 1);
    pnlBotoesValePedagio = new Panel(aba, QStringLiteral("pnlBotoesValePedagio"));
    Panel::SetAlign(pnlBotoesValePedagio, Align::None);
    auto* b = new QVBoxLayout(pnlBotoesValePedagio);
    b->setContentsMargins(2, 2, 2, 2);
    auto botao = [this, b](const char* nome, const char* texto, const char* dica) {
        auto* s = new SpeedButton(pnlBotoesValePedagio, QString::fromLatin1(nome), QString::fromUtf8(texto));
        s->setToolTip(QString::fromUtf8(dica));
        s->setFixedWidth(90);
        b->addWidget(s);
        return s;
    };
    btnInserirValePedagio = botao("btnInserirValePedagio", "Incluir", "Inclui Vale Pedagio");
    btnAlterarValePedagio = botao("btnAlterarValePedagio", "Alterar", "Altera o Vale Pedagio");
    btnExcluirValePedagio = botao("btnExcluirValePedagio", "Excluir", "Exclui o Vale Pedagio");
    b->addStretch();
    l->addWidget(pnlBotoesValePedagio);

    btnInserirValePedagio->OnClick = [this](QObject* s) { btnInserirValePedagioClick(s); };
    btnAlterarValePedagio->OnClick = [this](QObject* s) { btnAlterarValePedagioClick(s); };
    btnExcluirValePedagio->OnClick = [this](QObject* s) { btnExcluirValePedagioClick(s); };
    grdValePedagioDBTV->OnDblClick = [this](QObject* s) { btnAlterarValePedagioClick(s); };

    t_.b_PedidoCTe->OnClick = [this](QObject* s) { btnPesquisaPedidoCTeClick(s); };
    t_.edtPedidoCTe->OnExit = [this](QObject* s) { edtPedidoCTeExit(s); };
    t_.LigaPesquisaF3(t_.edtPedidoCTe, t_.b_PedidoCTe);
    t_.B_CEPInicial->OnClick = [this](QObject* s) { B_CEPInicialClick(s); };
    t_.B_CEPFinal->OnClick = [this](QObject* s) { B_CEPFinalClick(s); };
    t_.DBEditCepInicial->OnExit = [this](QObject* s) { DBE_CEPInicialExit(s); };
    t_.DBEditCepFinal->OnExit = [this](QObject* s) { DBE_CEPFinalExit(s); };
    t_.DBCB_UF->OnExit = [this](QObject* s) { cmbUFExit(s); };
}

DataSet& TransporteRomaneio::rom() const { return *billing::F_Faturamento->Q_Romaneio; }
Field& TransporteRomaneio::campo(const char* nome) const { return rom().FieldByName(QString::fromLatin1(nome)); }

void TransporteRomaneio::AoExibir() {
    Q_CteValePedagio->Close();
    Q_CteValePedagio->Open();
}

// ---- toll vouchers -------------------------------------------------------------------------

void TransporteRomaneio::Q_CteValePedagioBeforeOpen(DataSet& d) {
    static_cast<Query&>(d).ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setValue(campo("SEQUENCIAL_ROMANEIO").AsFloat());
}

void TransporteRomaneio::Q_CteValePedagioAfterOpen(DataSet& d) {
    for (const char* c : {"FORNECEDOR_CNPJ", "RESPONSAVEL_CNPJ"}) d.FieldByName(QString::fromLatin1(c)).EditMask = t_.MASK_CNPJ;
    d.FieldByName(QStringLiteral("VALOR")).DisplayFormat = QStringLiteral("#,0.00");
}

void TransporteRomaneio::Q_CteValePedagioAfterInsert(DataSet& d) {
    d.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetValue(campo("SEQUENCIAL_ROMANEIO").Value());
    d.FieldByName(QStringLiteral("ID_ROMANEIO_VALE_PEDAGIO"))
        .SetValue(velmo::RetornaSequencia(QStringLiteral("velmo_fis.sq_ROMANEIO_VALE_PEDAGIO")));
}

void TransporteRomaneio::Q_CteValePedagioBeforePost(DataSet& d) {
    for (const char* c : {"FORNECEDOR_CNPJ", "NUM_COMPROVANTE", "RESPONSAVEL_CNPJ", "VALOR"}) {
        const Field& f = d.FieldByName(QString::fromLatin1(c));
        if (vazioTransporte(f) || semDigitos(f)) {
            MessageDlg(QStringLiteral("Todos os campos são de preenchimento obrigatório"), MsgDlgType::mtError, mbOK);
            rtl::Abort();
        }
    }
}

void TransporteRomaneio::btnInserirValePedagioClick(QObject*) {
    if (!btnInserirValePedagio->isEnabled()) return;
    // The voucher refers to a stored load.
    if (rom().Editing()) {
        t_.Grava();
        rom().Edit();
    }
    AbreDialogoLista(&t_, F_Faturamento_Detalhe_RomaneioValePedagio, Q_CteValePedagio, AcaoLista::Novo);
}

void TransporteRomaneio::btnAlterarValePedagioClick(QObject*) {
    if (!btnAlterarValePedagio->isEnabled() || !Q_CteValePedagio->Active() || Q_CteValePedagio->IsEmpty()) return;
    AbreDialogoLista(&t_, F_Faturamento_Detalhe_RomaneioValePedagio, Q_CteValePedagio, AcaoLista::Altera);
}

void TransporteRomaneio::btnExcluirValePedagioClick(QObject*) {
    if (!btnExcluirValePedagio->isEnabled() || !Q_CteValePedagio->Active() || Q_CteValePedagio->IsEmpty()) return;
    AbreDialogoLista(&t_, F_Faturamento_Detalhe_RomaneioValePedagio, Q_CteValePedagio, AcaoLista::Exclui);
}

// ---- CT-e order ----------------------------------------------------------------------------

void TransporteRomaneio::btnPesquisaPedidoCTeClick(QObject*) {
    t_.SetActiveControl(t_.edtPedidoCTe);
    // The company and the carrier are the load's numbers, bound.
    const QVariant pedido = velmo::PesquisaPalavras5(Q_PesquisaPedidoCTe_SQL,
                                                     {{"CODIGO_EMPRESA", campo("CODIGO_EMPRESA").AsInteger()},
                                                      {"SEQUENCIAL_TRANSPORTADORA", campo("SEQUENCIAL_TRANSPORTADORA").AsInteger()}},
                                                     1, 2, 1);
    if (rom().State() == DataSetState::Browse) rom().Edit();
    if (pedido.isNull() || pedido.toString().isEmpty()) campo("ID_CTE_PEDIDO").Clear();
    else campo("ID_CTE_PEDIDO").SetValue(pedido);
}

void TransporteRomaneio::edtPedidoCTeExit(QObject*) {
    t_.edtPedidoCTe->CommitPendingEdit();
    if (vazioTransporte(campo("ID_CTE_PEDIDO"))) return;
    const auto [texto, tipo] =
        billing::TF_Faturamento::RecusaPedidoCTe(campo("ID_CTE_PEDIDO").AsInteger(), campo("SEQUENCIAL_TRANSPORTADORA").AsInteger());
    if (texto.isEmpty()) return;
    MessageDlg(texto, tipo, mbOK);
    t_.SetActiveControl(t_.edtPedidoCTe);
    rtl::Abort();
}

// ---- postal codes --------------------------------------------------------------------------

void TransporteRomaneio::pesquisaCEP(const char* nome, DBEdit* edit) {
    const QVariant cep = velmo::PesquisaPalavras5(Q_PesquisaCEP_SQL, {}, 1, 1, 1);
    if (cep.isNull() || cep.toString().isEmpty()) return;
    if (rom().State() == DataSetState::Browse) rom().Edit();
    campo(nome).SetAsString(cep.toString());
    checaCEP(nome, edit);
}

void TransporteRomaneio::checaCEP(const char* nome, DBEdit* edit) {
    edit->CommitPendingEdit();
    Field& f = campo(nome);
    if (vazioTransporte(f)) return;
    const QVariant achado = velmo::RetornaValorCampo(QStringLiteral("VELMO_FIN.CEP"), QStringLiteral("CEP"), QStringLiteral("CEP"),
                                                     QString(), f.AsString());
    if (!achado.isNull()) return;
    MessageDlg(QStringLiteral("CEP Inexistente. Por Favor, verifique!"), MsgDlgType::mtError, mbOK);
    f.Clear();
    t_.SetActiveControl(edit);
    rtl::Abort();
}

void TransporteRomaneio::B_CEPInicialClick(QObject*) { pesquisaCEP("CEP_INICIAL", t_.DBEditCepInicial); }
void TransporteRomaneio::B_CEPFinalClick(QObject*) { pesquisaCEP("CEP_FINAL", t_.DBEditCepFinal); }
void TransporteRomaneio::DBE_CEPInicialExit(QObject*) { checaCEP("CEP_INICIAL", t_.DBEditCepInicial); }
void TransporteRomaneio::DBE_CEPFinalExit(QObject*) { checaCEP("CEP_FINAL", t_.DBEditCepFinal); }

// ---- plate ---------------------------------------------------------------------------------

void TransporteRomaneio::cmbUFExit(QObject*) {
    // A plate without masks (an export load) keeps none.
    if (t_.v_pedido_exportacao) return;
    t_.PLACA_VEICULO->SetEditMask(
        TF_Faturamento_Detalhe_Romaneio::MascaraEdicao(TF_Faturamento_Detalhe_Romaneio::RetornaMascaraPlaca(campo("UF_PLACA").AsString().trimmed())));
}

}  // namespace loads
