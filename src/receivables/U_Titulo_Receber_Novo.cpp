#include "receivables/U_Titulo_Receber_Novo.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "frame/MontagemTela.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_Controles.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/ui/Screens.h"
#include "receivables/U_Titulo_Receber_Novo_SQL.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_Instrucao_SQL.h"

namespace receivables {

using namespace platform::ui;
using platform::db::DataSet;

platform::ui::GlobalForm<TF_Titulo_Receber_Novo> F_Titulo_Receber_Novo;
platform::ui::GlobalForm<TF_Titulo_Receber_Novo_Detalhe> F_Titulo_Receber_Novo_Detalhe;

TF_Titulo_Receber_Novo::TF_Titulo_Receber_Novo(Form* owner) : TF_EntryGrid2(owner) {
    setObjectName(QStringLiteral("F_Titulo_Receber_Novo"));
    setWindowTitle(QStringLiteral("Títulos a Receber"));
    resize(800, 480);
    F_Titulo_Receber_Novo = this;
    Q_Empresa = velmo::CriaConsulta(this, "Q_Empresa", Q_Empresa_SQL);
    Q_Titulo_Receber = velmo::CriaConsulta(this, "Q_Titulo_Receber", Q_Titulo_Receber_SQL);
    velmo::LigaAtualizacao(*Q_Titulo_Receber, Upd_Titulo_Receber, Upd_Titulo_Receber_Insert_SQL, Upd_Titulo_Receber_Modify_SQL,
                           Upd_Titulo_Receber_Delete_SQL);
    Q_Titulo_Receber->AfterInsert = [this](DataSet& d) { Q_Titulo_ReceberAfterInsert(d); };
    MainTable = Q_Titulo_Receber;
    DS_Empresa = new DataSource(this, QStringLiteral("DS_Empresa"), Q_Empresa);
    DS_Titulo_Receber = new DataSource(this, QStringLiteral("DS_Titulo_Receber"), Q_Titulo_Receber);

    DBGrid1 = velmo::GradeLista(Panel_Client, DS_Titulo_Receber,
                                {{.Caption = "Número", .FieldName = "NUMERO_TITULO", .Width = 100},
                                 {.Caption = "Emissão", .FieldName = "DATA_EMISSAO", .Width = 80},
                                 {.Caption = "Vencimento", .FieldName = "DATA_VENCIMENTO", .Width = 80},
                                 {.Caption = "Valor", .FieldName = "VALOR", .Width = 90}});
    Grid = DBGrid1;
    Detalhe = Form::Create<TF_Titulo_Receber_Novo_Detalhe>(this, this);
}

TF_Titulo_Receber_Novo::~TF_Titulo_Receber_Novo() = default;

void TF_Titulo_Receber_Novo::AbreTitulos(const QVariant& empresa, const QVariant& chave, const QString& aberto,
                                         const QString& liquidado, const QString& vencido) {
    Q_Titulo_Receber->Close();
    Q_Titulo_Receber->ParamByName(QStringLiteral("empresa")).setValue(empresa);
    Q_Titulo_Receber->ParamByName(QStringLiteral("chave")).setValue(chave);
    Q_Titulo_Receber->ParamByName(QStringLiteral("aberto")).setAsString(aberto);
    Q_Titulo_Receber->ParamByName(QStringLiteral("liquidado")).setAsString(liquidado);
    Q_Titulo_Receber->ParamByName(QStringLiteral("vencido")).setAsString(vencido);
    Q_Titulo_Receber->Open();
}

void TF_Titulo_Receber_Novo::B_AlteraClick(QObject*) {
    if (Q_Titulo_Receber->IsEmpty()) return;
    Detalhe->b_parcela->setEnabled(false);
    Detalhe->AlteraRegistro(Q_Titulo_Receber);
}

void TF_Titulo_Receber_Novo::B_NovoClick(QObject*) { Detalhe->NovoRegistro(Q_Titulo_Receber); }

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterInsert(DataSet& d) {
    const auto f = [&d](const char* n) -> platform::db::Field& { return d.FieldByName(QString::fromLatin1(n)); };
    f("SEQUENCIAL_TITULO_RECEBER").SetValue(velmo::RetornaSequencia(QStringLiteral("velmo_fin.sq_titulo_receber")));
    f("PARCELA").SetValue(1);
    f("ORIGEM").SetValue(QStringLiteral("F"));
    const struct {
        const char* campo;
        const QVariant& valor;
    } valores[] = {{"CODIGO_CLIENTE", novo_.codigo_cliente},           {"CODIGO_EMPRESA", novo_.codigo_empresa},
                   {"ID_ESPECIE_COBRANCA", novo_.id_especie_cobranca}, {"CODIGO_REPRESENTANTE", novo_.codigo_representante},
                   {"DATA_EMISSAO", novo_.data_emissao},               {"VALOR", novo_.valor},
                   {"NUMERO_TITULO", novo_.numero_titulo},             {"SEQUENCIAL_ESPECIE_TITULO", novo_.sequencial_especie_titulo},
                   {"CODIGO_ESPECIE", novo_.codigo_especie},           {"CODIGO_EMPENHO", novo_.codigo_empenho}};
    for (const auto& x : valores)
        if (!x.valor.isNull()) f(x.campo).SetValue(x.valor);
    // A title added while the invoiced-notes screen is open belongs to its current note.
    if (invoicing::F_Nota_Faturada && invoicing::F_Nota_Faturada->Q_Nota_Fiscal->Active()) {
        auto& n = *invoicing::F_Nota_Faturada->Q_Nota_Fiscal;
        f("SEQUENCIAL_NOTA_SAIDA").SetValue(n.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
        f("SEQUENCIAL_PEDIDO").SetValue(n.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value());
    }
}

void TF_Titulo_Receber_Novo::NovoTitulo(const velmo::telas::NovoTituloReceber& titulo) {
    Q_Empresa->Close();
    Q_Empresa->Open();
    AbreTitulos(titulo.codigo_empresa, 0, QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("N"));
    novo_ = titulo;
    Detalhe->B_Novo->setVisible(false);
    Detalhe->Novo1->setVisible(false);
    Detalhe->AdrockDBRadioGroup1->ReadOnly = true;
    Detalhe->AdrockDBRadioGroup1->setEnabled(false);
    Detalhe->NovoRegistro(Q_Titulo_Receber);
    novo_ = {};
}

void TF_Titulo_Receber_Novo::AlteraTitulo(const velmo::telas::AlteraTituloReceber& titulo) {
    AbreTitulos(titulo.empresa, titulo.chave, QStringLiteral("S"), QStringLiteral("S"), QStringLiteral("S"));
    Detalhe->B_Novo->setVisible(false);
    Detalhe->Novo1->setVisible(false);
    if (!Q_Titulo_Receber->IsEmpty()) Detalhe->AlteraRegistro(Q_Titulo_Receber);
}

void TF_Titulo_Receber_Novo::ConsultaTitulo(const velmo::telas::AlteraTituloReceber& titulo) {
    AbreTitulos(titulo.empresa.toLongLong(), titulo.chave, QStringLiteral("S"), QStringLiteral("S"), QStringLiteral("S"));
    velmo::HabilitaControles(Detalhe, false);
    Detalhe->B_Sair->setEnabled(true);
    Detalhe->Novo1->setVisible(false);
    Detalhe->b_parcela->setVisible(false);
    Detalhe->Grava1->setVisible(false);
    Detalhe->AdrockDBRadioGroup1->ReadOnly = true;
    Detalhe->b_del_instrucao->setEnabled(false);
    B_Altera->Click();
}

TF_Titulo_Receber_Novo_Detalhe::TF_Titulo_Receber_Novo_Detalhe(Form* owner, TF_Titulo_Receber_Novo* lista)
    : TF_DetailGrid2(owner) {
    setObjectName(QStringLiteral("F_Titulo_Receber_Novo_Detalhe"));
    setWindowTitle(QStringLiteral("Título a Receber"));
    resize(520, 400);
    F_Titulo_Receber_Novo_Detalhe = this;
    DataSource* ds = lista->DS_Titulo_Receber;
    b_parcela = ToolBar1->AddButton(QStringLiteral("b_parcela"), QStringLiteral("&Parcelas"));
    auto* g = new QGridLayout(Panel_Client);
    int r = velmo::MontaCamposDetalhe(*g, Panel_Client, ds,
                                      {{"Número", "DBEdit_Numero", "NUMERO_TITULO", &DBEdit_Numero},
                                       {"Emissão", "DBEdit_Emissao", "DATA_EMISSAO", &DBEdit_Emissao},
                                       {"Vencimento", "DBEdit_Vencimento", "DATA_VENCIMENTO", &DBEdit_Vencimento},
                                       {"Valor", "DBEdit_Valor", "VALOR", &DBEdit_Valor},
                                       {"Espécie Cobrança", "DBEdit_Especie", "ID_ESPECIE_COBRANCA", &DBEdit_Especie},
                                       {"Agente Venda", "DBEdit_Representante", "CODIGO_REPRESENTANTE", &DBEdit_Representante}});
    AdrockDBRadioGroup1 = new DBRadioGroup(Panel_Client, QStringLiteral("AdrockDBRadioGroup1"), QStringLiteral("Origem"), ds,
                                           QStringLiteral("ORIGEM"));
    AdrockDBRadioGroup1->SetItems({QStringLiteral("Faturamento"), QStringLiteral("Manual")});
    AdrockDBRadioGroup1->Values = {QStringLiteral("F"), QStringLiteral("M")};
    g->addWidget(AdrockDBRadioGroup1, r++, 0, 1, 2);
    Q_Instrucao = velmo::CriaConsulta(this, "Q_Instrucao", Q_Instrucao_SQL);
    velmo::LigaAtualizacao(*Q_Instrucao, Upd_Instrucao, Upd_Instrucao_Insert_SQL, Upd_Instrucao_Modify_SQL, Upd_Instrucao_Delete_SQL);
    Q_Instrucao->AfterInsert = [this](DataSet& d) { Q_InstrucaoAfterInsert(d); };
    DSQ_Instrucao_Titulo = new DataSource(this, QStringLiteral("DSQ_Instrucao_Titulo"), Q_Instrucao);
    DBGrid_Instrucao = new DBGrid(Panel_Client, QStringLiteral("DBGrid_Instrucao"), DSQ_Instrucao_Titulo);
    DBGrid_Instrucao->ReadOnly = true;
    AddColumns(DBGrid_Instrucao, {{.Caption = "Data", .FieldName = "DATA", .Width = 80},
                                  {.Caption = "Instrução", .FieldName = "CODIGO_INSTRUCAO_COBRANCA", .Width = 70},
                                  {.Caption = "Descrição", .FieldName = "DESCRICAO", .Width = 200},
                                  {.Caption = "Complemento", .FieldName = "COMPLEMENTO", .Width = 100}});
    g->addWidget(DBGrid_Instrucao, r++, 0, 1, 2);
    auto* botoes = new QHBoxLayout();
    b_add_instrucao = new SpeedButton(Panel_Client, QStringLiteral("b_add_instrucao"), QStringLiteral("Adicionar Instrução"));
    b_del_instrucao = new SpeedButton(Panel_Client, QStringLiteral("b_del_instrucao"), QStringLiteral("Excluir Instrução"));
    botoes->addWidget(b_add_instrucao);
    botoes->addWidget(b_del_instrucao);
    botoes->addStretch();
    g->addLayout(botoes, r, 0, 1, 2);
    FirstTabField = DBEdit_Numero;
    resize(560, 520);
    F_Titulo_Receber_Novo_Detalhe_Instrucao = Form::Create<TF_Titulo_Receber_Novo_Detalhe_Instrucao>(this, this);
    b_add_instrucao->OnClick = [this](QObject* s) { b_add_instrucaoClick(s); };
    DBGrid_Instrucao->OnDblClick = [this](QObject* s) { DBGrid_InstrucaoDblClick(s); };
}

void TF_Titulo_Receber_Novo_Detalhe::FormCreate(QObject* sender) {
    TF_DetailGrid2::FormCreate(sender);
    // The instructions go with the title, in its transaction, once the title row is written.
    OnCommit = [this](bool exclusao) {
        if (!exclusao && Q_Instrucao->Active() && Q_Instrucao->UpdatesPending()) Q_Instrucao->ApplyUpdates();
    };
}

void TF_Titulo_Receber_Novo_Detalhe::abreInstrucoes() {
    Q_Instrucao->Close();
    Q_Instrucao->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))
        .setValue(MainTable ? MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value() : QVariant());
    Q_Instrucao->Open();
}

void TF_Titulo_Receber_Novo_Detalhe::FormShow(QObject* sender) {
    TF_DetailGrid2::FormShow(sender);
    abreInstrucoes();
}

void TF_Titulo_Receber_Novo_Detalhe::b_add_instrucaoClick(QObject*) {
    F_Titulo_Receber_Novo_Detalhe_Instrucao->NovoRegistro(Q_Instrucao);
}

void TF_Titulo_Receber_Novo_Detalhe::DBGrid_InstrucaoDblClick(QObject*) {
    if (!Q_Instrucao->Active() || Q_Instrucao->IsEmpty()) return;
    F_Titulo_Receber_Novo_Detalhe_Instrucao->AlteraRegistro(Q_Instrucao);
}

void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoAfterInsert(DataSet& d) {
    const QDateTime agora = velmo::RetornaDataServidor();
    d.FieldByName(QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER")).SetValue(velmo::RetornaSequencia(QStringLiteral("VELMO_FIN.SQ_INSTRUCAO_TITULO")));
    d.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))
        .SetValue(MainTable ? MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value() : QVariant());
    d.FieldByName(QStringLiteral("DATA")).SetValue(agora.date());
    d.FieldByName(QStringLiteral("USUARIO")).SetAsString(velmo::RetornaUsuario());
    d.FieldByName(QStringLiteral("DATA_CRIACAO")).SetValue(agora);
}

void RegistraTituloReceberNovo() {
    ScreenRegistry::Register({velmo::telas::kTituloReceberNovo,
                              [](Form* dono) { return Form::Create<TF_Titulo_Receber_Novo>(dono); }, ModalRule::Modal, {}});
}

}  // namespace receivables
