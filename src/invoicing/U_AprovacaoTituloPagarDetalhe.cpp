#include "invoicing/U_AprovacaoTituloPagarDetalhe.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frame/U_Telas.h"
#include "frame/U_VELMO.h"
#include "invoicing/U_AprovacaoTituloPagarDetalhe_SQL.h"
#include "invoicing/U_VisualizaTituloReceber.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Screens.h"

namespace invoicing {

using namespace platform::ui;
using platform::db::DataSet;

platform::ui::GlobalForm<TF_AprovacaoTituloPagarDetalhe> F_AprovacaoTituloPagarDetalhe;

namespace {

const QString kFormatoDetalhe = QStringLiteral("##,###,##0.00");

}  // namespace

TF_AprovacaoTituloPagarDetalhe::TF_AprovacaoTituloPagarDetalhe(Form* owner) : TF_Consult_Form(owner) {
    setObjectName(QStringLiteral("F_AprovacaoTituloPagarDetalhe"));
    const QString titulo = QStringLiteral("Detalhes da Devolução");
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    F_AprovacaoTituloPagarDetalhe = this;
    resize(900, 560);

    auto consulta = [this](const char* nome, const char* sql, DataSource** fonte, const char* nomeFonte) {
        auto* q = new platform::db::Query(this, QStringLiteral("Data_Base"));
        q->setObjectName(QString::fromLatin1(nome));
        q->SetSql(QString::fromUtf8(sql));
        *fonte = new DataSource(this, QString::fromLatin1(nomeFonte), q);
        return q;
    };
    Q_Detalhes = consulta("Q_Detalhes", Q_Detalhes_SQL, &DS_Detalhes, "DS_Detalhes");
    Q_Instrucao = consulta("Q_Instrucao", Q_InstrucaoDevolucao_SQL, &DS_Instrucao, "DS_Instrucao");
    Q_Comissao = consulta("Q_Comissao", Q_Comissao_SQL, &DS_Comissao, "DS_Comissao");
    Q_ContaCorrente = consulta("Q_ContaCorrente", Q_ContaCorrente_SQL, &DS_ContaCorrente, "DS_ContaCorrente");
    Q_Comissao->AfterOpen = [this](DataSet& d) { Q_ComissaoAfterOpen(d); };
    Q_ContaCorrente->AfterOpen = [this](DataSet& d) { Q_ContaCorrenteAfterOpen(d); };

    b_legenda->setVisible(false);
    b_grafico->setVisible(false);
    b_detalhe->setText(QStringLiteral("&Título Receber"));
    b_detalhe->resize(100, b_detalhe->height());
    b_detalhe->OnClick = [this](QObject* s) { b_detalheClick(s); };
    b_imprime = ToolBar1->AddButton(QStringLiteral("b_imprime"), QStringLiteral("&Pedido"));

    auto* v = new QVBoxLayout(Panel_Client);
    v->setContentsMargins(4, 4, 4, 4);
    auto* cabecalho = new QGridLayout();
    const struct {
        const char *rotulo, *nome, *coluna;
        DBEdit** edit;
        int linha, coluna0;
    } campos[] = {{"Pedido", "DBEdit_Pedido", "SEQUENCIAL_PEDIDO", &DBEdit_Pedido, 0, 0},
                  {"Nota Fiscal", "DBEdit_NotaFiscal", "NOTA_SAIDA", &DBEdit_NotaFiscal, 0, 2},
                  {"Título", "DBEdit_Titulo", "NUMERO_TITULO", &DBEdit_Titulo, 1, 0},
                  {"Agente", "DBEdit_Agente", "AGENTE", &DBEdit_Agente, 1, 2}};
    for (const auto& c : campos) {
        cabecalho->addWidget(new Label(Panel_Client, QString(), QString::fromUtf8(c.rotulo)), c.linha, c.coluna0);
        *c.edit = new DBEdit(Panel_Client, QString::fromLatin1(c.nome), DS_Detalhes, QString::fromLatin1(c.coluna));
        (*c.edit)->setReadOnly(true);
        cabecalho->addWidget(*c.edit, c.linha, c.coluna0 + 1);
    }
    cabecalho->setColumnStretch(3, 1);
    v->addLayout(cabecalho);

    PageControl1 = new PageControl(Panel_Client, QStringLiteral("PageControl1"));
    v->addWidget(PageControl1, 1);
    auto pagina = [this](const char* nome, const char* legenda, DataSource* fonte, const char* nomeGrade, DBGrid** grade) {
        TabSheet* t = PageControl1->AddPage(QString::fromLatin1(nome), QString::fromUtf8(legenda));
        auto* l = new QVBoxLayout(t);
        *grade = new DBGrid(t, QString::fromLatin1(nomeGrade), fonte);
        (*grade)->ReadOnly = true;
        l->addWidget(*grade);
        return t;
    };
    TabInstrucoes = pagina("TabInstrucoes", "Instruções", DS_Instrucao, "GridInstrucoes", &GridInstrucoes);
    AddColumns(GridInstrucoes, {{.Caption = "Data", .FieldName = "DATA", .Width = 120},
                                {.Caption = "Usuário", .FieldName = "USERNAME", .Width = 100},
                                {.Caption = "Descrição", .FieldName = "DESCRICAO", .Width = 200},
                                {.Caption = "Complemento", .FieldName = "COMPLEMENTO", .Width = 150},
                                {.Caption = "Observação", .FieldName = "OBSERVACAO_mostrar", .Width = 260}});
    TabItens = pagina("TabItens", "Itens Devolvidos", DS_Comissao, "GridItens", &GridItens);
    AddColumns(GridItens, {{.Caption = "Produto", .FieldName = "Produto", .Width = 260},
                           {.Caption = "Qtde Devolvida", .FieldName = "Qtd Devolvida", .Width = 100, .Alignment = Qt::AlignRight | Qt::AlignVCenter},
                           {.Caption = "Desconto", .FieldName = "Desconto", .Width = 90, .Alignment = Qt::AlignRight | Qt::AlignVCenter},
                           {.Caption = "Motivo", .FieldName = "Motivo", .Width = 200},
                           {.Caption = "Tipo", .FieldName = "tipo_devolução", .Width = 110}});
    TabContaCorrente = pagina("TabContaCorrente", "Conta Corrente", DS_ContaCorrente, "GridContaCorrente", &GridContaCorrente);
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    AddColumns(GridContaCorrente, {{.Caption = "Tipo", .FieldName = "TIPO", .Width = 40},
                                   {.Caption = "Data Criação", .FieldName = "DATA_CRIACAO", .Width = 120},
                                   {.Caption = "Usuário", .FieldName = "USUARIO", .Width = 100},
                                   {.Caption = "Liberação", .FieldName = "DATA", .Width = 120},
                                   {.Caption = "Documento", .FieldName = "DOCUMENTO", .Width = 100},
                                   {.Caption = "Comissão", .FieldName = "VALOR", .Width = 90, .Alignment = direita},
                                   {.Caption = "Valor Base", .FieldName = "VALOR_BASE", .Width = 100, .Alignment = direita},
                                   {.Caption = "Alíquota", .FieldName = "ALIQUOTA_COMISSAO", .Width = 80, .Alignment = direita}});

    auto* totais = new QHBoxLayout();
    auto total = [&](const char* rotulo, const char* nome) {
        totais->addWidget(new Label(Panel_Client, QString(), QString::fromUtf8(rotulo)));
        auto* l = new Label(Panel_Client, QString::fromLatin1(nome));
        totais->addWidget(l);
        return l;
    };
    Label_TotalValorBase = total("Total Valor Base", "Label_TotalValorBase");
    Label_Comissao = total("Comissão", "Label_Comissao");
    Label_ExtornoComissao = total("Extorno Comissão", "Label_ExtornoComissao");
    totais->addStretch();
    v->addLayout(totais);

    // The grids' menu: "Pedido" has no action here.
    PopupMenu1 = new PopupMenu(this, QStringLiteral("PopupMenu1"));
    TituloReceber1 = PopupMenu1->AddItem(QStringLiteral("TituloReceber1"), QStringLiteral("Título Receber"), QKeySequence(Qt::CTRL | Qt::Key_T));
    TituloReceber1->OnClick = [this](QObject* s) { b_detalheClick(s); };
    Pedido1 = PopupMenu1->AddItem(QStringLiteral("Pedido1"), QStringLiteral("Pedido"), QKeySequence(Qt::CTRL | Qt::Key_P));
    for (DBGrid* g : {GridInstrucoes, GridItens, GridContaCorrente}) AttachPopupMenu(g, PopupMenu1);
}

void TF_AprovacaoTituloPagarDetalhe::Abre(const QVariant& titulo, const QVariant& pedido) {
    titulo_historico = 1;
    sequencial_titulo_receber = titulo;
    sequencial_pedido = pedido;
}

void TF_AprovacaoTituloPagarDetalhe::FormCreate(QObject* sender) {
    TF_Consult_Form::FormCreate(sender);
    titulo_historico = 0;
}

void TF_AprovacaoTituloPagarDetalhe::FormShow(QObject* sender) {
    TF_Consult_Form::FormShow(sender);
    if (titulo_historico == 1) {
        auto abre = [](platform::db::Query* q, const char* parametro, const QVariant& valor) {
            q->Close();
            q->ParamByName(QString::fromLatin1(parametro)).setValue(valor);
            q->Open();
        };
        abre(Q_Detalhes, "sequencial_titulo_receber", sequencial_titulo_receber);
        abre(Q_Instrucao, "SEQUENCIAL_TITULO_RECEBER", sequencial_titulo_receber);
        abre(Q_Comissao, "sequencial_pedido", sequencial_pedido);
        abre(Q_ContaCorrente, "sequencial_pedido", sequencial_pedido);
    }
    PageControl1->SetActivePage(TabInstrucoes);
    b_imprime->setEnabled(titulo_historico != 1);
    Pedido1->setEnabled(titulo_historico != 1);
}

void TF_AprovacaoTituloPagarDetalhe::Q_ComissaoAfterOpen(DataSet& d) {
    for (const char* c : {"Qtd Devolvida", "Desconto", "Desc. Comissão"}) d.FieldByName(QString::fromUtf8(c)).DisplayFormat = kFormatoDetalhe;
}

void TF_AprovacaoTituloPagarDetalhe::Q_ContaCorrenteAfterOpen(DataSet& d) {
    for (const char* c : {"VALOR", "VALOR_BASE", "ALIQUOTA_COMISSAO", "VALOR_PEDIDO", "VALOR_COMISSAO", "EXTORNO_COMISSAO"})
        d.FieldByName(QString::fromLatin1(c)).DisplayFormat = kFormatoDetalhe;
    // The totals stand on every row; an order without rows has none to show.
    auto soma = [&d](const char* c) { return rtl::FormatFloat(kFormatoDetalhe, d.IsEmpty() ? 0.0 : d.FieldByName(QString::fromLatin1(c)).AsFloat()); };
    Label_TotalValorBase->SetCaption(soma("VALOR_PEDIDO"));
    Label_Comissao->SetCaption(soma("VALOR_COMISSAO"));
    Label_ExtornoComissao->SetCaption(soma("EXTORNO_COMISSAO"));
}

// The title opens read-only on the receivable-title screens; with the flag off the title viewer
// belongs to a payable-approval screen this system does not have.
void TF_AprovacaoTituloPagarDetalhe::b_detalheClick(QObject*) {
    if (titulo_historico != 1) return;
    VisualizaTituloReceber(this, velmo::RetornaEmpresa(), sequencial_titulo_receber);
}

void RegistraAprovacaoTituloPagarDetalhe() {
    // Opened by name (no caller gives keys), it shows the latest re-billed return.
    ScreenRegistry::Register(ScreenDef{velmo::telas::kDetalheDevolucao, [](Form* dono) {
                                           auto* t = Form::Create<TF_AprovacaoTituloPagarDetalhe>(dono);
                                           platform::db::Sql ultima(QString::fromUtf8(Q_UltimaDevolucao_SQL));
                                           auto& u = ultima.Open();
                                           if (!u.IsEmpty())
                                               t->Abre(u.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value(),
                                                       u.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value());
                                           return t;
                                       },
                                       ModalRule::Modal, {}});
}

}  // namespace invoicing
