#include "freight/U_Frete_CTRC_Nota.h"

#include <QBoxLayout>

#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "freight/U_Fretes_CTRC_Detalhe.h"
#include "freight/U_Fretes_CTRC_Detalhe_SQL.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"

namespace freight {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Sql;

namespace {

template <class E = DBEdit>
E* campoNota(QWidget* pai, DataSource* ds, const char* nome, const char* rotulo, const char* coluna, int x, int y, int largura) {
    auto* l = new Label(pai, QString::fromLatin1(nome) + QStringLiteral("_Label"), QString::fromUtf8(rotulo));
    l->setGeometry(x, y + 3, 110, 18);
    auto* e = new E(pai, QString::fromLatin1(nome), ds, QString::fromLatin1(coluna));
    e->setGeometry(x + 112, y, largura, 22);
    return e;
}

}  // namespace

TF_Frete_CTRC_Nota::TF_Frete_CTRC_Nota(Form* owner, TF_Fretes_CTRC_Detalhe* detalhe) : TF_DetailGrid2(owner), detalhe_(detalhe) {
    setObjectName(QStringLiteral("F_Frete_CTRC_Nota"));
    setWindowTitle(QStringLiteral("Frete CTRC - Notas Fiscais Transportadas"));
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    DS_Nota = new DataSource(this, QStringLiteral("DS_Nota"));
    ListSource = DS_Nota;
    auto* ds = DS_Nota;

    auto* area = new Panel(Panel_Client, QStringLiteral("Panel_Nota"));
    Panel::SetAlign(area, Align::Client);
    RG_Modelo = new DBRadioGroup(area, QStringLiteral("RG_Modelo"), QStringLiteral("  Espécie  "), ds, QStringLiteral("MODELO_NF"));
    RG_Modelo->Values = {QStringLiteral("55"), QStringLiteral("1A")};
    RG_Modelo->SetItems({QStringLiteral("NFe"), QStringLiteral("NF Modelo 1A")});
    // The two models side by side.
    if (auto* linha = qobject_cast<QBoxLayout*>(RG_Modelo->layout())) linha->setDirection(QBoxLayout::LeftToRight);
    RG_Modelo->setGeometry(8, 2, 250, 52);

    Panel_Modelo1A = new Panel(area, QStringLiteral("Panel_Modelo1A"));
    Panel_Modelo1A->setGeometry(0, 57, 600, 150);
    QWidget* p = Panel_Modelo1A;
    DBDateEdit_Emissao = campoNota<DBDateEdit>(p, ds, "DBDateEdit_Emissao", "Data Emissão", "DATA_EMISSAO", 8, 2, 100);
    DBEdit_CFOP = campoNota(p, ds, "DBEdit_CFOP", "CFOP", "CODIGO_NATUREZA_OPERACAO", 300, 2, 70);
    DBEdit_Serie = campoNota(p, ds, "DBEdit_Serie", "Série", "SERIE", 8, 28, 50);
    DBEdit_Documento = campoNota<DBNumberEdit>(p, ds, "DBEdit_Documento", "Documento", "NUMERO_DOCUMENTO", 300, 28, 100);
    DBEdit_BaseICMS = campoNota<DBCurrencyEdit>(p, ds, "DBEdit_BaseICMS", "BC Cálculo ICMS", "BASE_CALCULO_ICMS", 8, 54, 100);
    DBEdit_ICMS = campoNota<DBCurrencyEdit>(p, ds, "DBEdit_ICMS", "ICMS", "VALOR_ICMS", 300, 54, 100);
    DBEdit_BaseICMSST = campoNota<DBCurrencyEdit>(p, ds, "DBEdit_BaseICMSST", "BC Cálculo ICMS ST", "BASE_CALCULO_ICMS_ST", 8, 80, 100);
    DBEdit_ICMSST = campoNota<DBCurrencyEdit>(p, ds, "DBEdit_ICMSST", "ICMS ST", "VALOR_ICMS_ST", 300, 80, 100);
    DBEdit_TotalProdutos = campoNota<DBCurrencyEdit>(p, ds, "DBEdit_TotalProdutos", "Total Produtos", "VALOR_PRODUTOS", 8, 106, 100);
    DBEdit_TotalNF = campoNota<DBCurrencyEdit>(p, ds, "DBEdit_TotalNF", "Total NF", "VALOR_TOTAL_NF", 300, 106, 100);

    Panel_NFe = new Panel(area, QStringLiteral("Panel_NFe"));
    Panel_NFe->setGeometry(0, 57, 600, 60);
    DBCheckBox_Propria = new DBCheckBox(Panel_NFe, QStringLiteral("DBCheckBox_Propria"), QStringLiteral("Nota Fiscal Própria"), ds,
                                        QStringLiteral("NOTA_FISCAL_PROPRIA"));
    DBCheckBox_Propria->setGeometry(8, 2, 200, 20);
    Panel_Propria = new Panel(Panel_NFe, QStringLiteral("Panel_Propria"));
    Panel_Propria->setGeometry(0, 25, 600, 30);
    DBEdit_NotaSaida = campoNota<DBNumberEdit>(Panel_Propria, ds, "DBEdit_NotaSaida", "Nota Saída", "NUMERO_DOCUMENTO", 8, 2, 90);
    B_PesquisaNota = new SpeedButton(Panel_Propria, QStringLiteral("B_PesquisaNota"), QStringLiteral("..."));
    B_PesquisaNota->setGeometry(214, 1, 24, 24);
    Label_Chave = new Label(Panel_Propria, QStringLiteral("Label_Chave"), QString());
    Label_Chave->setGeometry(244, 5, 350, 18);
    Panel_Terceiros = new Panel(Panel_NFe, QStringLiteral("Panel_Terceiros"));
    Panel_Terceiros->setGeometry(0, 25, 600, 30);
    DBEdit_ChaveAcesso = campoNota(Panel_Terceiros, ds, "DBEdit_ChaveAcesso", "Chave Acesso NFe", "CHAVE_ACESSO_NFE", 8, 2, 360);
    DBEdit_ChaveAcesso->SetMaxLength(44);

    RG_Modelo->OnClick = [this](QObject*) { RG_ModeloClick(); };
    DBCheckBox_Propria->OnClick = [this](QObject*) { DBCheckBox_PropriaClick(); };
    B_PesquisaNota->OnClick = [this](QObject*) { B_PesquisaNotaClick(); };
    DBEdit_NotaSaida->OnExit = [this](QObject*) { DBEdit_NotaSaidaExit(); };
    DBEdit_NotaSaida->OnKeyDown = [this](QObject*, int& key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_F3) return;
        key = 0;
        B_PesquisaNota->Click();
    };
    auto* notas = detalhe_->Q_FreteCTRCNota;
    notas->AfterInsert = [this](DataSet& d) { Q_FreteCTRCNotaAfterInsert(d); };
    notas->BeforePost = [this](DataSet& d) { Q_FreteCTRCNotaBeforePost(d); };
    FirstTabField = RG_Modelo;
    resize(620, 214);
}

void TF_Frete_CTRC_Nota::FormShow(QObject* sender) {
    TF_DetailGrid2::FormShow(sender);
    MostraModelo();
    mostrando_ = true;
}

void TF_Frete_CTRC_Nota::FormClose(QObject* sender, CloseAction& action) {
    TF_DetailGrid2::FormClose(sender, action);
    if (action == CloseAction::caNone) return;
    mostrando_ = false;
    detalhe_->AbreNotas();
}

void TF_Frete_CTRC_Nota::MostraModelo() {
    resize(width(), 214);
    if (RG_Modelo->ItemIndex() == 1) {
        resize(width(), 300);
        Panel_Modelo1A->move(Panel_Modelo1A->x(), 57);
        Panel_Modelo1A->setVisible(true);
        Panel_NFe->setVisible(false);
        return;
    }
    resize(width(), 200);
    Panel_NFe->move(Panel_NFe->x(), 57);
    Panel_NFe->setVisible(true);
    Panel_Modelo1A->setVisible(false);
    DBCheckBox_PropriaClick();
}

void TF_Frete_CTRC_Nota::RG_ModeloClick() {
    MostraModelo();
    if (!mostrando_ || !MainTable || !MainTable->Editing()) return;
    // Another model: nothing typed for the other one stays.
    for (const char* c : {"DATA_EMISSAO", "CODIGO_NATUREZA_OPERACAO", "SEQUENCIAL_NOTA_SAIDA", "CHAVE_ACESSO_NFE", "SERIE", "NUMERO_DOCUMENTO",
                          "BASE_CALCULO_ICMS", "BASE_CALCULO_ICMS_ST", "VALOR_ICMS", "VALOR_ICMS_ST", "VALOR_PRODUTOS", "VALOR_TOTAL_NF"})
        MainTable->FieldByName(QString::fromLatin1(c)).Clear();
    Label_Chave->clear();
}

void TF_Frete_CTRC_Nota::DBCheckBox_PropriaClick() {
    const bool propria = DBCheckBox_Propria->Checked();
    Panel_Propria->setVisible(propria);
    Panel_Terceiros->setVisible(!propria);
    if (!propria) Panel_Terceiros->move(Panel_Terceiros->x(), 25);
}

void TF_Frete_CTRC_Nota::B_PesquisaNotaClick() {
    SetActiveControl(DBEdit_NotaSaida);
    const QVariant escolha = velmo::PesquisaPalavras2(Pesquisa_NotaPropria_SQL, {}, 5, 2, 1);
    if (escolha.isNull()) return;
    MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetValue(escolha);
    MainTable->FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).SetValue(Sql(Q_NumeroNotaSaida_SQL, {{"SEQUENCIAL", escolha}}).Value());
    DBEdit_NotaSaidaExit();
}

void TF_Frete_CTRC_Nota::DBEdit_NotaSaidaExit() {
    if (!MainTable || !MainTable->Editing()) return;
    auto& numero = MainTable->FieldByName(QStringLiteral("NUMERO_DOCUMENTO"));
    bool inteiro = false;
    const long long n = numero.AsString().toLongLong(&inteiro);
    if (!inteiro)
        Recusa(QStringLiteral("'%1' não é um valor inteiro válido").arg(numero.AsString()), MsgDlgType::mtError, DBEdit_NotaSaida);
    // The chosen note's own key; a typed number is one of the bill's company.
    auto& sequencial = MainTable->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"));
    Sql chave(Q_ChaveNotaPropria_SQL, {{"NUMERO", n}, {"SEQUENCIAL", sequencial.Value()}, {"EMPRESA", detalhe_->Empresa()}});
    auto& q = chave.Open();
    const QVariant key = q.IsEmpty() ? QVariant() : q.FieldByName(QStringLiteral("CHAVE_ACESSO")).Value();
    sequencial.SetValue(q.IsEmpty() ? QVariant() : q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
    MainTable->FieldByName(QStringLiteral("CHAVE_ACESSO_NFE")).SetValue(key);
    Label_Chave->setText(key.toString());
}

void TF_Frete_CTRC_Nota::Q_FreteCTRCNotaAfterInsert(DataSet& d) {
    d.FieldByName(QStringLiteral("MODELO_NF")).SetAsString(QStringLiteral("55"));
    d.FieldByName(QStringLiteral("NOTA_FISCAL_PROPRIA")).SetValue(1);
    d.FieldByName(QStringLiteral("ID_FRETE_CTRC_NOTA")).SetValue(velmo::RetornaSequencia(QStringLiteral("VELMO_PEC.SQ_FRETE_CTRC_NOTA")));
    d.FieldByName(QStringLiteral("ID_FRETE_CTRC")).SetValue(detalhe_->Campo("ID_FRETE_CTRC").Value());
}

void TF_Frete_CTRC_Nota::Q_FreteCTRCNotaBeforePost(DataSet& d) {
    // 1.
    const QString modelo = d.FieldByName(QStringLiteral("MODELO_NF")).AsString();
    if (modelo == QLatin1String("1A")) d.FieldByName(QStringLiteral("NOTA_FISCAL_PROPRIA")).SetValue(0);
    // 2. One model for every note of a bill, the first one's.
    Sql notas(Q_ModeloNotasFrete_SQL, {{"ID_FRETE_CTRC", d.FieldByName(QStringLiteral("ID_FRETE_CTRC")).Value()}});
    auto& q = notas.Open();
    if (!q.IsEmpty() && q.FieldByName(QStringLiteral("MODELO_NF")).AsString() != modelo)
        Recusa(QStringLiteral("Não é possível inserir a nota com a espécie informada, pois já existe(m) nota(s) cadastras com a espécie ") +
                   q.FieldByName(QStringLiteral("MODELO_DESCRICAO")).AsString() + QStringLiteral("!\rSomente é possível inserir notas com a mesma espécie."),
               MsgDlgType::mtError);
}

}  // namespace freight
