#include "receivables/U_Instrucao_Titulo.h"

#include <QGridLayout>

#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/ui/Screens.h"
#include "receivables/U_Titulo_Receber_Novo_SQL.h"

namespace receivables {

using namespace platform::ui;

platform::ui::GlobalForm<TF_Instrucao_Titulo> F_Instrucao_Titulo;
platform::ui::GlobalForm<TF_Recebimento_Titulo> F_Recebimento_Titulo;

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
// The settlement's companies, by code (the title list's own choice has "<Todas>" and the mask).
const char Q_EmpresaRecebimento_SQL[] =
    "SELECT e.codigo_empresa, e.razao_social FROM velmo_fis.empresa e ORDER BY e.codigo_empresa";
}  // namespace

TF_Recebimento_Titulo::TF_Recebimento_Titulo(Form* owner) : TF_Global_Form(owner) {
    setObjectName(QStringLiteral("F_Recebimento_Titulo"));
    setWindowTitle(QStringLiteral("Recebimento de Títulos"));
    F_Recebimento_Titulo = this;
    Q_Local = new platform::db::Query(this, QStringLiteral("Data_Base"));
    Q_Local->setObjectName(QStringLiteral("Q_Local"));
    Q_Local->SetSql(QString::fromUtf8(Q_EmpresaRecebimento_SQL));
    Q_Empresa = new platform::db::Query(this, QStringLiteral("Data_Base"));
    Q_Empresa->setObjectName(QStringLiteral("Q_Empresa"));
    Q_Empresa->SetSql(QString::fromUtf8(Q_EmpresaRecebimento_SQL));
    DS_Local = new DataSource(this, QStringLiteral("DS_Local"), Q_Local);
    DS_Empresa = new DataSource(this, QStringLiteral("DS_Empresa"), Q_Empresa);
    auto* g = new QGridLayout(Panel_Client);
    auto combo = [this](const char* nome, DataSource* lista) {
        auto* c = new DBLookupComboBox(Panel_Client, QString::fromLatin1(nome));
        c->ListSource = lista;
        c->KeyField = QStringLiteral("CODIGO_EMPRESA");
        c->ListField = QStringLiteral("RAZAO_SOCIAL");
        return c;
    };
    g->addWidget(new Label(Panel_Client, QString(), QStringLiteral("Local")), 0, 0);
    g->addWidget(DBLookupComboBox1 = combo("DBLookupComboBox1", DS_Local), 0, 1, 1, 2);
    g->addWidget(new Label(Panel_Client, QString(), QStringLiteral("Empresa")), 1, 0);
    g->addWidget(DBLookupComboBox3 = combo("DBLookupComboBox3", DS_Empresa), 1, 1, 1, 2);
    g->addWidget(new Label(Panel_Client, QString(), QStringLiteral("Data")), 2, 0);
    g->addWidget(DataBase = new QDateEdit(Panel_Client), 2, 1);
    DataBase->setObjectName(QStringLiteral("DataBase"));
    g->addWidget(ComboBox1 = new QComboBox(Panel_Client), 3, 1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    g->addWidget(new Label(Panel_Client, QString(), QStringLiteral("Cliente")), 4, 0);
    g->addWidget(Edit2 = new Edit(Panel_Client, QStringLiteral("Edit2")), 4, 1);
    g->addWidget(b_cliente = new SpeedButton(Panel_Client, QStringLiteral("b_cliente"), QStringLiteral("...")), 4, 2);
    g->addWidget(Label2 = new Label(Panel_Client, QStringLiteral("Label2")), 5, 1, 1, 2);
    g->addWidget(new Label(Panel_Client, QString(), QStringLiteral("Mês")), 6, 0);
    g->addWidget(Edit_Mes = new Edit(Panel_Client, QStringLiteral("Edit_Mes")), 6, 1);
}

namespace {
const char Q_DescricaoInstrucao_SQL[] =
    "SELECT descricao FROM velmo_fin.instrucao_cobranca WHERE codigo_instrucao = CAST(:codigo AS numeric)";
const char Q_RazaoCliente_SQL[] = "SELECT razao_social FROM velmo_fin.cliente WHERE codigo_cliente = CAST(:codigo AS numeric)";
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

void TF_Recebimento_Titulo::BaixaDevolucao(const velmo::telas::BaixaDevolucao& pedido) {
    devolucao = true;
    devolucao_integral = pedido.integral;
    Q_Local->Close();
    Q_Local->SetSql(Q_Empresa->SqlText());
    Q_Local->Open();
    if (!Q_Empresa->Active()) Q_Empresa->Open();
    DBLookupComboBox1->SetKeyValue(0);
    DBLookupComboBox3->SetKeyValue(0);
    DataBase->setDate(velmo::RetornaDataServidor().date());
    if (ComboBox1->count() > 2) ComboBox1->setCurrentIndex(2);
    Edit2->setText(pedido.codigoCliente.toString());
    Label2->SetCaption(platform::db::Sql(QString::fromUtf8(Q_RazaoCliente_SQL)).Bind("codigo", pedido.codigoCliente).Text());
    for (QWidget* w : std::initializer_list<QWidget*>{DBLookupComboBox1, DBLookupComboBox3, DataBase, ComboBox1, Edit2, Edit_Mes, b_cliente})
        w->setEnabled(false);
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
