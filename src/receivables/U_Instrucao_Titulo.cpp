#include "receivables/U_Instrucao_Titulo.h"

#include <QGridLayout>

#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/ui/Screens.h"
#include "receivables/U_Titulo_Receber_Novo_SQL.h"

namespace receivables {

using namespace platform::ui;

platform::ui::GlobalForm<TF_Instrucao_Titulo> F_Instrucao_Titulo;

TF_Instrucao_Titulo::TF_Instrucao_Titulo(Form* owner) : TF_Global_Form(owner) {
    setObjectName(QStringLiteral("F_Instrucao_Titulo"));
    setWindowTitle(QStringLiteral("Instrução de Cobrança"));
    F_Instrucao_Titulo = this;
    Q_Titulo = new platform::db::Query(this, QStringLiteral("Data_Base"));
    Q_Titulo->setObjectName(QStringLiteral("Q_Titulo"));
    DS_Titulo = new DataSource(this, QStringLiteral("DS_Titulo"), Q_Titulo);
    auto* g = new QGridLayout(Panel_Client);
    g->addWidget(ComboBox1 = new QComboBox(Panel_Client), 0, 0);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    g->addWidget(ComboBox2 = new QComboBox(Panel_Client), 0, 1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    g->addWidget(CheckBox1 = new CheckBox(Panel_Client, QStringLiteral("CheckBox1"), QStringLiteral("Todos")), 0, 2);
    g->addWidget(DBLookupComboBox1 = new DBLookupComboBox(Panel_Client, QStringLiteral("DBLookupComboBox1")), 1, 0, 1, 2);
    g->addWidget(B_Pesquisa = new SpeedButton(Panel_Client, QStringLiteral("B_Pesquisa"), QStringLiteral("&Pesquisa")), 1, 2);
    g->addWidget(new Label(Panel_Client, QString(), QStringLiteral("Instrução")), 2, 0);
    g->addWidget(Edit_Instrucao = new Edit(Panel_Client, QStringLiteral("Edit_Instrucao")), 2, 1);
    g->addWidget(Lb_Instrucao = new Label(Panel_Client, QStringLiteral("Lb_Instrucao")), 2, 2);
    g->addWidget(b_seleciona = new SpeedButton(Panel_Client, QStringLiteral("b_seleciona"), QStringLiteral("&Seleciona")), 3, 2);
}

namespace {
const char Q_DescricaoInstrucao_SQL[] =
    "SELECT descricao FROM velmo_fin.instrucao_cobranca WHERE codigo_instrucao = CAST(:codigo AS numeric)";
}  // namespace

void TF_Instrucao_Titulo::InstrucaoDevolucao(const velmo::telas::InstrucaoDevolucao& pedido) {
    devolucao = true;
    Q_Titulo->Close();
    Q_Titulo->SetSql(pedido.sqlTitulos);
    Q_Titulo->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedido.sequencialPedido);
    Q_Titulo->Open();
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBox1, ComboBox2, B_Pesquisa}) w->setEnabled(false);
    if (pedido.travaSelecao)
        for (QWidget* w : std::initializer_list<QWidget*>{CheckBox1, DBLookupComboBox1, b_seleciona}) w->setEnabled(false);
    if (pedido.codigoInstrucao.isNull()) return;
    Edit_Instrucao->setText(pedido.codigoInstrucao.toString());
    Lb_Instrucao->SetCaption(platform::db::Sql(QString::fromUtf8(Q_DescricaoInstrucao_SQL)).Bind("codigo", pedido.codigoInstrucao).Text());
}

void RegistraInstrucaoRecebimento() {
    using platform::ui::ScreenDef;
    using platform::ui::ScreenRegistry;
    ScreenRegistry::Register(ScreenDef{velmo::telas::kInstrucaoTitulo,
                                       [](platform::ui::Form* dono) { return platform::ui::Form::Create<TF_Instrucao_Titulo>(dono); },
                                       platform::ui::ModalRule::Modal, {}}
                                 .Takes(&TF_Instrucao_Titulo::InstrucaoDevolucao));
    ScreenRegistry::Register(ScreenDef{velmo::telas::kRecebimentoTitulo,
                                       [](platform::ui::Form* dono) { return platform::ui::Form::Create<TF_Recebimento_Titulo>(dono); },
                                       platform::ui::ModalRule::Modal, {}}
                                 .Takes(&TF_Recebimento_Titulo::BaixaDevolucao));
}

}  // namespace receivables
