#include "purchase/U_Nota_Entrada_Detalhe_Custo_Novo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frame/U_VELMO.h"
#include "frame/U_VELMO_Controles.h"
#include "platform/db/Sql.h"
#include "platform/ui/Dialogs.h"
#include "purchase/DistribuicaoCustoNota_SQL.h"
#include "platform/ui/Screens.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"

namespace purchase {

using namespace platform::ui;

namespace {
TF_Nota_Entrada_Detalhe_Novo* telaDaNota() {
    return F_Nota_Entrada_Detalhe_Novo.Assigned() ? &*F_Nota_Entrada_Detalhe_Novo : nullptr;
}
}  // namespace

TF_Nota_Entrada_Detalhe_Custo_Novo::TF_Nota_Entrada_Detalhe_Custo_Novo(Form* owner) : TF_DetailGrid2(owner) {
    setObjectName(QStringLiteral("F_Nota_Entrada_Detalhe_Custo_Novo"));
    setWindowTitle(QString::fromUtf8("Detalhes Distribuição Financeira"));
    resize(620, 300);
    auto* nota = telaDaNota();
    ListSource = nota ? nota->DS_DistribuicaoCusto : new DataSource(this, QStringLiteral("DS_DistribuicaoCusto"), nullptr);
    auto* v = new QVBoxLayout(Panel_Client);
    v->setContentsMargins(4, 4, 4, 4);
    auto* valor = new QHBoxLayout;
    valor->addWidget(new Label(Panel_Client, QStringLiteral("Label4"), QStringLiteral("Valor")));
    DBEdit4 = new DBEdit(Panel_Client, QStringLiteral("DBEdit4"), ListSource, QStringLiteral("VALOR"));
    valor->addWidget(DBEdit4);
    valor->addStretch();
    v->addLayout(valor);
    GroupBox1 = new GroupBox(Panel_Client, QStringLiteral("GroupBox1"), QStringLiteral("Destino"));
    auto* g = new QGridLayout(GroupBox1);
    const auto linha = [&](int l, QWidget* pai, QGridLayout* grade, Label*& rotulo, const char* nomeRotulo, const char* texto, DBEdit*& e,
                           const char* nome, const char* campo, DBText*& t, const char* nomeTexto, const char* descricao) {
        rotulo = new Label(pai, QString::fromLatin1(nomeRotulo), QString::fromUtf8(texto));
        grade->addWidget(rotulo, l, 0);
        e = new DBEdit(pai, QString::fromLatin1(nome), ListSource, QString::fromLatin1(campo));
        grade->addWidget(e, l, 1);
        t = new DBText(pai, QString::fromLatin1(nomeTexto), ListSource, QString::fromLatin1(descricao));
        grade->addWidget(t, l, 2);
    };
    Label* rotulo = nullptr;
    linha(0, GroupBox1, g, Label2, "Label2", "Empenho", DBEdit2, "DBEdit2", "CODIGO_EMPENHO", DBText2, "DBText2", "DESCRICAO_EMPENHO");
    linha(1, GroupBox1, g, rotulo, "Label1", "Objeto Custo", DBEdit1, "DBEdit1", "CODIGO_OBJETO_CUSTO", DBText1, "DBText1",
          "DESCRICAO_OBJETO_CUSTO");
    Panel1 = new Panel(GroupBox1, QStringLiteral("Panel1"));
    auto* p1 = new QGridLayout(Panel1);
    p1->setContentsMargins(0, 0, 0, 0);
    linha(0, Panel1, p1, rotulo, "Label3", "Conta Contábil", DBEdit3, "DBEdit3", "CONTA", DBText3, "DBText3", "DESCRICAO_CONTA_CONTABIL");
    g->addWidget(Panel1, 2, 0, 1, 3);
    g->setColumnStretch(2, 1);
    v->addWidget(GroupBox1);
    Panel2 = new Panel(Panel_Client, QStringLiteral("Panel2"));
    auto* p2 = new QHBoxLayout(Panel2);
    DataSource* totais = nota ? nota->DS_Total_Custo : nullptr;
    p2->addWidget(new Label(Panel2, QStringLiteral("Label5"), QString::fromUtf8("Distribuído R$ ")));
    DBTextDistribuido = new DBText(Panel2, QStringLiteral("DBText4"), totais, QStringLiteral("VALOR_DISTRIBUIDO"));
    p2->addWidget(DBTextDistribuido);
    p2->addWidget(new Label(Panel2, QStringLiteral("Label6"), QStringLiteral("A Distribuir R$ ")));
    DBTextADistribuir = new DBText(Panel2, QStringLiteral("DBText5"), totais, QStringLiteral("A_DISTRIBUIR"));
    p2->addWidget(DBTextADistribuir);
    p2->addStretch();
    v->addWidget(Panel2);
    v->addStretch();
    FirstTabField = DBEdit4;
    OnShow = [this](QObject* s) { FormShow(s); };
    DBEdit2->OnEnter = [this](QObject* s) { DBEdit2Enter(s); };
    DBEdit2->OnExit = [this](QObject* s) { DBEdit2Exit(s); };
    DBEdit1->OnExit = [this](QObject* s) { DBEdit1Exit(s); };
    DBEdit3->OnExit = [this](QObject* s) { DBEdit3Exit(s); };
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::FormShow(QObject* sender) {
    FirstTabField = DBEdit4;
    auto* nota = telaDaNota();
    if (MainTable && MainTable->Active()) new_conta = old_conta = MainTable->FieldByName(QStringLiteral("CODIGO_EMPENHO")).AsInteger();
    const QString situacao = nota ? nota->Campo("SITUACAO").AsString().left(1) : QString();
    // A note closed, in closing or sent back for review is only looked at: its line cannot be
    // stored, whatever the previous note left the controls as.
    const bool leitura = situacao == QLatin1String("C") || situacao == QLatin1String("F") || situacao == QLatin1String("R");
    if (!vchecaFormShow) {
        SetActiveControl(DBEdit4);
        vchecaFormShow = true;
    }
    TF_DetailGrid2::FormShow(sender);
    velmo::HabilitaControles(Panel2, !leitura);
    velmo::HabilitaControles(GroupBox1, !leitura);
    DBEdit4->setReadOnly(leitura);
    plano_contas_unificado = velmo::RetornaConfig(QStringLiteral("plano_contas_unificado")).toInt();
    const bool unificado = plano_contas_unificado == 1;
    Label2->setText(unificado ? QString::fromUtf8("Conta Contábil") : QStringLiteral("Empenho"));
    Panel1->setVisible(!unificado);
    B_Novo->setEnabled(!leitura);
    B_Grava->setEnabled(!leitura);
}

namespace {
QVariant empresaDaNota() {
    auto* nota = telaDaNota();
    return nota ? nota->Campo("CODIGO_EMPRESA").Value() : QVariant();
}
}  // namespace

void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit2Enter(QObject*) {
    old_conta = MainTable ? MainTable->FieldByName(QStringLiteral("CODIGO_EMPENHO")).AsInteger() : 0;
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit2Exit(QObject*) {
    if (!vchecaFormShow || !MainTable) return;
    auto& empenho = MainTable->FieldByName(QStringLiteral("CODIGO_EMPENHO"));
    new_conta = empenho.AsInteger();
    if (DBEdit2->text().trimmed().isEmpty() || !DBEdit1->isEnabled() || plano_contas_unificado == 1) return;
    const QVariant descricao = platform::db::Sql(EmpenhoDoUsuario_SQL, {{"empenho", empenho.Value()},
                                                                        {"empresa", empresaDaNota()},
                                                                        {"usuario", velmo::RetornaUsuario()}})
                                   .Value();
    if (descricao.isNull())
        Recusa(QString::fromUtf8("Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou "
                                 "não ser um empenho financeiro! Verifique no cadastro de empenho!"),
               MsgDlgType::mtWarning, DBEdit2);
    MainTable->FieldByName(QStringLiteral("DESCRICAO_EMPENHO")).SetValue(descricao);
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit1Exit(QObject*) {
    if (!vchecaFormShow || !MainTable || DBEdit1->text().trimmed().isEmpty() || !DBEdit1->isEnabled() || plano_contas_unificado == 1)
        return;
    platform::db::Sql consulta(ObjetoCustoDoUsuario_SQL, {{"objeto", MainTable->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value()},
                                                          {"empenho", MainTable->FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value()},
                                                          {"empresa", empresaDaNota()},
                                                          {"usuario", velmo::RetornaUsuario()}});
    auto& o = consulta.Open();
    if (o.IsEmpty()) Recusa(QString::fromUtf8("Objeto Custo não cadastrado ou não permitido para o usuário!"), MsgDlgType::mtWarning, DBEdit1);
    if (o.FieldByName(QStringLiteral("ATIVO")).AsInteger() == 0)
        Recusa(QString::fromUtf8("Objeto de Custo não esta Ativo!!"), MsgDlgType::mtWarning, DBEdit1);
    MainTable->FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).SetValue(o.FieldByName(QStringLiteral("DESCRICAO")).Value());
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit3Exit(QObject*) {
    if (!vchecaFormShow || !MainTable || DBEdit3->text().trimmed().isEmpty()) return;
    platform::db::Sql consulta(ContaAtivaDaEmpresa_SQL, {{"conta", MainTable->FieldByName(QStringLiteral("CONTA")).Value()},
                                                         {"empresa", empresaDaNota()}});
    auto& c = consulta.Open();
    if (c.IsEmpty()) Recusa(QString::fromUtf8("Conta contábil não cadastrada ou inativa!"), MsgDlgType::mtWarning, DBEdit3);
    MainTable->FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).SetValue(c.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value());
    MainTable->FieldByName(QStringLiteral("DESCRICAO_CONTA_CONTABIL")).SetValue(c.FieldByName(QStringLiteral("DESCRICAO")).Value());
}

void RegistraCustoNotaEntrada() {
    ScreenRegistry::Register({QStringLiteral("TF_Nota_Entrada_Detalhe_Custo_Novo"),
                              [](Form* dono) -> Form* { return Form::Create<TF_Nota_Entrada_Detalhe_Custo_Novo>(dono); }});
}

}  // namespace purchase
