#include "purchase/U_Nota_Entrada_Detalhe_Custo_Novo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frame/U_VELMO.h"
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
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::FormShow(QObject* sender) {
    FirstTabField = DBEdit4;
    auto* nota = telaDaNota();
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

void RegistraCustoNotaEntrada() {
    ScreenRegistry::Register({QStringLiteral("TF_Nota_Entrada_Detalhe_Custo_Novo"),
                              [](Form* dono) -> Form* { return Form::Create<TF_Nota_Entrada_Detalhe_Custo_Novo>(dono); }});
}

}  // namespace purchase
