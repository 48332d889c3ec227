#include "invoicing/U_Nota_Faturada.h"

#include "billing/U_Faturamento.h"
#include "frame/U_Telas.h"
#include "frame/U_VELMO.h"
#include "invoicing/U_Faturamento_Nota_Saida.h"
#include "invoicing/U_Nota_Faturada_Duplicata_SQL.h"
#include "invoicing/U_Nota_Faturada_SQL.h"
#include "invoicing/U_Nota_Faturada_Volumes.h"
#include "invoicing/U_Receituarios.h"
#include "invoicing/U_Nota_Faturada_Impressao_SQL.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

#include <QApplication>

namespace invoicing {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Query;
using platform::db::Sql;

platform::ui::GlobalForm<TF_Nota_Faturada> F_Nota_Faturada;

BotoesLinha RegrasLinha(const EstadoLinha& e, const BotoesLinha& anterior) {
    BotoesLinha b = anterior;
    b.alterar_obs = e.situacao == QLatin1String("G");
    b.adiciona = e.alterar_nota_saida == 1;
    if (e.frig) {
        b.liberar = e.situacao == QLatin1String("I");
        if (e.distribuido_faturamento) b.adiciona = false;
    }
    if (e.situacao == QLatin1String("C") || e.situacao == QLatin1String("R")) {
        b.cancelar = b.modifica = b.exclui = b.imprime_nota = b.menu_nota = false;
    } else if (e.situacao == QLatin1String("I")) {
        b.modifica = b.exclui = false;
        b.cancelar = e.permite_cancelar;
        b.menu_nota = true;
        b.imprime_nota = e.controla_formulario == 0;
    } else if (e.situacao == QLatin1String("G")) {
        b.imprime_nota = true;
        b.cancelar = false;
        if (e.alterar_nota_saida != 1) {
            b.modifica = b.exclui = false;
        } else {
            b.modifica = true;
            const bool exclui = !e.pedido_com_cancelada;
            if (!e.carga_marchant || !e.distribuido_aberto) {
                b.exclui = exclui;
            } else if (!e.algo_distribuido) {
                b.adiciona = true;
                b.exclui = exclui;
            } else if (e.gera_nota_existe) {
                b.exclui = exclui;
            }
        }
    }
    return b;
}

TextoDuplicata RegraDuplicata(bool frig, bool carga_marchant, bool lista_vazia, int marchant_primeira_carga) {
    if (!frig) return TextoDuplicata::Impressao_Duplicata;
    if (carga_marchant) return TextoDuplicata::Marchant;
    return !lista_vazia && marchant_primeira_carga > 0 ? TextoDuplicata::SemTitulo : TextoDuplicata::MetodoC;
}

const PresetImpressora kImpressoras[7] = {
    {"RDprint", 72, 170, platform::print::LinhasPorPolegada::Seis, platform::print::TamanhoFonte::S20cpp},
    {"RDprint1", 64, 80, platform::print::LinhasPorPolegada::Oito, platform::print::TamanhoFonte::S17cpp},
    {"RDprint2", 66, 80, platform::print::LinhasPorPolegada::Seis, platform::print::TamanhoFonte::S12cpp},
    {"RDprint3", 66, 80, platform::print::LinhasPorPolegada::Seis, platform::print::TamanhoFonte::S12cpp},
    {"RDprint4", 66, 80, platform::print::LinhasPorPolegada::Seis, platform::print::TamanhoFonte::S10cpp},
    {"RDPrintDup", 36, 80, platform::print::LinhasPorPolegada::Seis, platform::print::TamanhoFonte::S10cpp},
    {"RDReceituario", 66, 80, platform::print::LinhasPorPolegada::Seis, platform::print::TamanhoFonte::S12cpp},
};

QString RetRec(const QString& Rec, int QUANT) { return Rec.size() < QUANT ? Rec.rightJustified(QUANT, QLatin1Char(' ')) : Rec; }
QString RetZero(const QString& ZEROS, int QUANT) {
    return ZEROS.size() < QUANT ? ZEROS.rightJustified(QUANT, QLatin1Char('0')) : ZEROS;
}
QString RetSpace(const QString& Space, int QUANT) { return Space.leftJustified(QUANT, QLatin1Char(' '), true); }

QColor CorSituacao(const QString& situacao, bool selecionada) {
    if (selecionada) return QColor(Qt::white);
    if (situacao == QLatin1String("Cancelada")) return QColor(0x808080);
    if (situacao == QLatin1String("Denegada")) return QColor(0x1D9DA5);  // 10853917 as BGR
    if (situacao == QLatin1String("Gerada")) return QColor(0x008000);
    return QColor(Qt::black);
}

namespace {

Query* consulta(QObject* dono, const char* nome, const char* sql) {
    auto* q = new Query(dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->SetSql(QString::fromUtf8(sql));
    return q;
}

SpeedButton* botao(ToolBar* barra, const char* nome, const char* texto, const char* dica = nullptr) {
    auto* b = barra->AddButton(QString::fromLatin1(nome), QString::fromUtf8(texto), dica ? QString::fromUtf8(dica) : QString());
    // Long captions get the width their bold text needs.
    const int largura = b->fontMetrics().horizontalAdvance(QString(b->text()).remove(QLatin1Char('&'))) + 16;
    if (largura > b->width()) b->resize(largura, b->height());
    return b;
}

// The note-generation dialog is open (it lets notes of distributed loads be deleted).
bool geraNotaExiste() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("F_Gera_Nota_Saida")) return true;
    return false;
}

bool frigOuSoap(long long empresa) { return velmo::RamoFrigOuSoap(velmo::RetornaRamoAtividade(empresa)); }

// The fiscal seal's edit mask: seven digits, a blank and the check digit.
const QString kMascaraSelo = velmo::MascaraEdicao(QStringLiteral("0000000 0"));

}  // namespace

TF_Nota_Faturada::TF_Nota_Faturada(Form* owner) : TF_EntryGrid2(owner) {
    setObjectName(QStringLiteral("F_Nota_Faturada"));
    setWindowTitle(QStringLiteral("Notas Faturadas"));
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    resize(1000, 520);
    for (SpeedButton* b : {B_Novo, B_Altera, B_Exclui, B_Filtro, B_Print}) b->setVisible(false);

    Q_Nota_Fiscal = consulta(this, "Q_Nota_Fiscal", Q_Nota_Fiscal_SQL);
    Q_Nota_Fiscal->CachedUpdates = true;
    Q_Nota_Fiscal->UpdateObject = &Upd_Nota_Fiscal;
    Q_Total = consulta(this, "Q_Total", Q_Total_SQL);
    Q_Peso_Romaneio = consulta(this, "Q_Peso_Romaneio", Q_Peso_Romaneio_SQL);
    Q_Parametros = consulta(this, "Q_Parametros", Q_Parametros_SQL);
    Q_VerificaMarchant = consulta(this, "Q_VerificaMarchant", Q_VerificaMarchant_SQL);
    Q_VerificaDistribuicao = consulta(this, "Q_VerificaDistribuicao", Q_VerificaDistribuicao_SQL);
    Q_Distribuido = consulta(this, "Q_Distribuido", Q_Distribuido_SQL);
    Q_Imprime_Nota = consulta(this, "Q_Imprime_Nota", Q_Imprime_Nota_SQL);
    Q_Item_Nota = consulta(this, "Q_Item_Nota", Q_Item_Nota_SQL);
    Q_Observacao = consulta(this, "Q_Observacao", Q_Observacao_SQL);
    Q_Fatura = consulta(this, "Q_Fatura", Q_Fatura_SQL);
    Q_Frete = consulta(this, "Q_Frete", Q_Frete_SQL);
    Q_Resumo = consulta(this, "Q_Resumo", Q_Resumo_SQL);
    Q_PesoNota = consulta(this, "Q_PesoNota", Q_PesoNota_SQL);
    Q_Item_Nota_Dastrova = consulta(this, "Q_Item_Nota_Dastrova", Q_Item_Nota_Dastrova_SQL);
    Q_VerificaPauta = consulta(this, "Q_VerificaPauta", Q_VerificaPauta_SQL);
    Q_Item_Nota_Brinmora = consulta(this, "Q_Item_Nota_Brinmora", Q_Item_Nota_Brinmora_SQL);
    Q_Obs_Tesmor = consulta(this, "Q_Obs_Tesmor", Q_Obs_Tesmor_SQL);
    Q_Nota_Farinha = consulta(this, "Q_Nota_Farinha", Q_Nota_Farinha_SQL);
    Q_PesquisaEmpresa = consulta(this, "Q_PesquisaEmpresa", Q_PesquisaEmpresa_SQL);
    Q_TituloNota = consulta(this, "Q_TituloNota", Q_TituloNota_SQL);
    Q_Item_Pedido = consulta(this, "Q_Item_Pedido", Q_Item_Pedido_SQL);
    Q_VerificaReducao = consulta(this, "Q_VerificaReducao", Q_VerificaReducao_SQL);
    // The billing methods and the butcher loads keep their titles on the notes as any other load.
    Q_Impressao_Duplicata = consulta(this, "Q_Impressao_Duplicata", Q_Impressao_Duplicata_SQL);
    Q_Impressao_Duplicata_MetodoC = consulta(this, "Q_Impressao_Duplicata_MetodoC", Q_Impressao_Duplicata_SQL);
    Q_Duplicata_Marchant = consulta(this, "Q_Duplicata_Marchant", Q_Impressao_Duplicata_SQL);
    Q_DuplicataSemTitulo = consulta(this, "Q_DuplicataSemTitulo", Q_DuplicataSemTitulo_SQL);
    Q_Impressao_Duplicata_Ostravel = consulta(this, "Q_Impressao_Duplicata_Ostravel", Q_Impressao_Duplicata_Ostravel_SQL);
    Q_Titulo_Observacao = consulta(this, "Q_Titulo_Observacao", Q_Titulo_Observacao_SQL);
    Q_ConferePedido = consulta(this, "Q_ConferePedido", Q_ConferePedido_SQL);
    Q_ConfereTitulo = consulta(this, "Q_ConfereTitulo", Q_ConfereTitulo_SQL);
    Q_Receituario = consulta(this, "Q_Receituario", Q_Receituario_SQL);
    Q_Romaneio = consulta(this, "Q_Romaneio", Q_Romaneio_Transportadora_SQL);
    Q_VerificaFreteCTRC = consulta(this, "Q_VerificaFreteCTRC", Q_VerificaFreteCTRC_SQL);
    montaDocumentoSemValidade();
    OrdemEntrega = new billing::OrdemCarregamento(this);
    MainTable = Q_Nota_Fiscal;

    B_Desfazer = botao(ToolBar1, "B_Desfazer", "&Desfazer",
                       "Exclui as Notas Fiscais geradas e volta a situação do Pedido para Aprovado.");
    b_imprime_nota = botao(ToolBar1, "b_imprime_nota", "&Nota Fiscal");
    b_imprime_boleto = botao(ToolBar1, "b_imprime_boleto", "&Boleto");
    b_imprime_duplicata = botao(ToolBar1, "b_imprime_duplicata", "&Duplicata");
    b_Selecionar = botao(ToolBar1, "b_Selecionar", "Selecionar &Todos");
    b_volumes = botao(ToolBar1, "b_volumes", "&Alterar Volumes", "Alterar volumes da nota");
    b_Exportacao_Frete = botao(ToolBar1, "b_Exportacao_Frete", "Gerar CTRC");
    SpeedButton2 = botao(ToolBar1, "SpeedButton2", "Alterar Obs", "Alterar Observação");
    SpeedButton1 = botao(ToolBar1, "SpeedButton1", "Liberar Notas");
    b_ordem_entrega = botao(ToolBar1, "b_ordem_entrega", "&Ordem Entrega");
    B_Desfazer->setVisible(false);
    b_Exportacao_Frete->setVisible(false);
    SpeedButton1->setVisible(false);
    ToolBar1->PlaceInOrder();

    auto* direita = new Panel(Panel_Client, QStringLiteral("Panel_Direita"));
    direita->resize(96, 200);
    Panel::SetAlign(direita, Align::Right);
    const struct { SpeedButton** b; const char* nome; const char* texto; } lado[] = {
        {&b_Adiciona, "b_Adiciona", "&Adiciona"}, {&b_modifica, "b_modifica", "&Modifica"},
        {&b_excluir, "b_excluir", "&Exclui"}, {&b_Cancelar, "b_Cancelar", "&Cancela"},
        {&b_receituario, "b_receituario", "&Receituário"}};
    int y = 4;
    for (const auto& l : lado) {
        *l.b = new SpeedButton(direita, QString::fromLatin1(l.nome), QString::fromUtf8(l.texto));
        (*l.b)->setGeometry(4, y, 88, 25);
        y += 29;
    }
    for (SpeedButton* b : {b_Adiciona, b_modifica, b_excluir}) b->setVisible(false);

    auto* rodape = new Panel(Panel_Client, QStringLiteral("Panel_Rodape"));
    rodape->resize(600, 44);
    Panel::SetAlign(rodape, Align::Bottom);
    const struct { const char* texto; int x; } rotulos[] = {{"Quantidade", 4}, {"Valor Total", 110}, {"Peso Total", 250}};
    for (const auto& r : rotulos) (new Label(rodape, {}, QString::fromUtf8(r.texto)))->move(r.x, 2);
    Label3 = new Label(rodape, QStringLiteral("Label3"), QStringLiteral("0"));
    Label3->setGeometry(4, 20, 100, 18);
    Label4 = new Label(rodape, QStringLiteral("Label4"), QStringLiteral("0,00"));
    Label4->setGeometry(110, 20, 130, 18);
    DBText1 = new Label(rodape, QStringLiteral("DBText1"), QStringLiteral("0,00"));
    DBText1->setGeometry(250, 20, 120, 18);
    (new Label(rodape, QStringLiteral("Label_Legenda"), QStringLiteral("  Legenda:")))->move(400, 2);
    const struct { const char* texto; const char* estado; int x; } legenda[] = {
        {"Gerada", "Gerada", 400}, {"Impressa", "Impressa", 460}, {"Cancelada", "Cancelada", 530}, {"Denegada", "Denegada", 610}};
    for (const auto& l : legenda) {
        auto* r = new Label(rodape, QStringLiteral("Legenda_%1").arg(QString::fromLatin1(l.estado)), QString::fromUtf8(l.texto));
        r->setStyleSheet(QStringLiteral("color: %1").arg(CorSituacao(QString::fromLatin1(l.estado), false).name()));
        r->move(l.x, 20);
    }

    DS_Nota_Fiscal = new DataSource(this, QStringLiteral("DS_Nota_Fiscal"), Q_Nota_Fiscal);
    DBGrid1 = new DBGrid(Panel_Client, QStringLiteral("DBGrid1"), DS_Nota_Fiscal);
    Panel::SetAlign(DBGrid1, Align::Client);
    Grid = DBGrid1;
    AddColumns(DBGrid1, {
        {.Caption = "Pedido", .FieldName = "NUMERO_PEDIDO", .Width = 60},
        {.Caption = "Categoria", .FieldName = "SEQUENCIAL_CATEGORIA_PEDIDO", .Width = 60},
        {.Caption = "Nota Fiscal", .FieldName = "NOTA_SAIDA", .Width = 70},
        {.Caption = "Cliente", .FieldName = "CODIGO_CLIENTE", .Width = 60},
        {.Caption = "Razão Social", .FieldName = "RAZAO_SOCIAL", .Width = 225},
        {.Caption = "Fantasia", .FieldName = "NOME_FANTAZIA", .Width = 0, .Visible = false},
        {.Caption = "Valor", .FieldName = "VALOR_TOTAL", .Width = 80, .Alignment = Qt::AlignRight | Qt::AlignVCenter, .Decimals = 2},
        {.Caption = "Situação", .FieldName = "DESCRICAO_SITUACAO", .Width = 70},
        {.Caption = "Boleto", .FieldName = "BOLETO", .Width = 45},
        {.Caption = "Duplicata", .FieldName = "DUPLICATA", .Width = 55},
        {.Caption = "Selo Fiscal", .FieldName = "SELO_FISCAL_NUMERO", .Width = 70},
        {.Caption = "Díg.", .FieldName = "SELO_FISCAL_DIGITO", .Width = 30},
        {.Caption = "Serie", .FieldName = "SELO_FISCAL_SERIE", .Width = 40},
        {.Caption = "Emissão", .FieldName = "DATA_EMISSAO", .Width = 75},
        {.Caption = "Saída", .FieldName = "DATA_SAIDA", .Width = 75},
    });
    AddHiddenColumns(DBGrid1, {"SITUACAO", "SEQUENCIAL_NOTA_SAIDA", "OBSERVACOES_CORPO", "GERA_DOC_SEM_VALIDADE_FISCAL",
                               "SEQUENCIAL_PEDIDO"});
    DBGrid1->SetMultiSelect(true);
    DBGrid1->OnTitleClick = [this](platform::ui::Grid& g, int c) { OnCliqueTitulo(g, c); };
    DBGrid1->OnCellStyle = [](platform::ui::Grid& g, const GridCell& c) {
        GridCellStyle s;
        s.Text = CorSituacao(g.Value(c.Record, QStringLiteral("DESCRICAO_SITUACAO")).toString(), c.Selected);
        const QString campo = g.Columns()[size_t(c.Column)].FieldName;
        if (campo.startsWith(QLatin1String("SELO_FISCAL"))) s.Background = QColor(0xFFFFE0);
        else if (campo == QLatin1String("DATA_EMISSAO") || campo == QLatin1String("DATA_SAIDA")) s.Background = QColor(0xE0F0FF);
        return s;
    };

    PopupMenu2 = new PopupMenu(this, QStringLiteral("PopupMenu2"));
    Adiciona1 = PopupMenu2->AddItem(QStringLiteral("Adiciona1"), QStringLiteral("&Adiciona"), QKeySequence(Qt::Key_Insert));
    Modifica1 = PopupMenu2->AddItem(QStringLiteral("Modifica1"), QStringLiteral("&Modifica"), QKeySequence(Qt::Key_Return));
    Exclui2 = PopupMenu2->AddItem(QStringLiteral("Exclui2"), QStringLiteral("&Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    Cancela1 = PopupMenu2->AddItem(QStringLiteral("Cancela1"), QStringLiteral("&Cancela"), QKeySequence(Qt::ALT | Qt::Key_C));
    NotaFiscal1 = PopupMenu2->AddItem(QStringLiteral("NotaFiscal1"), QStringLiteral("&Nota Fiscal"), QKeySequence(Qt::ALT | Qt::Key_N));
    Boleto1 = PopupMenu2->AddItem(QStringLiteral("Boleto1"), QStringLiteral("&Boleto"), QKeySequence(Qt::ALT | Qt::Key_B));
    SelecionarTodos1 = PopupMenu2->AddItem(QStringLiteral("SelecionarTodos1"), QStringLiteral("Selecionar &Todos"), QKeySequence(Qt::ALT | Qt::Key_T));
    Duplicata1 = PopupMenu2->AddItem(QStringLiteral("Duplicata1"), QStringLiteral("&Duplicata"), QKeySequence(Qt::ALT | Qt::Key_D));
    Legenda1 = PopupMenu2->AddItem(QStringLiteral("Legenda1"), QStringLiteral("&Legenda"), QKeySequence(Qt::ALT | Qt::Key_L));
    // An item clicks its button only when the button may be clicked.
    const auto liga = [](MenuItem* item, SpeedButton* b, bool exigeVisivel) {
        item->OnClick = [b, exigeVisivel](QObject*) {
            if (b->isEnabled() && (!exigeVisivel || !b->isHidden())) b->Click();
        };
    };
    liga(Adiciona1, b_Adiciona, true);
    liga(Modifica1, b_modifica, true);
    liga(Exclui2, b_excluir, true);
    liga(Cancela1, b_Cancelar, false);
    liga(NotaFiscal1, b_imprime_nota, false);
    liga(Boleto1, b_imprime_boleto, false);
    liga(Duplicata1, b_imprime_duplicata, false);
    SelecionarTodos1->OnClick = [this](QObject* s) { b_SelecionarClick(s); };

    b_Selecionar->OnClick = [this](QObject* s) { b_SelecionarClick(s); };
    SpeedButton1->OnClick = [this](QObject* s) { SpeedButton1Click(s); };
    b_Adiciona->OnClick = [this](QObject* s) { b_AdicionaClick(s); };
    b_modifica->OnClick = [this](QObject* s) { b_modificaClick(s); };
    b_excluir->OnClick = [this](QObject* s) { b_excluirClick(s); };
    b_Cancelar->OnClick = [this](QObject* s) { b_CancelarClick(s); };
    B_Desfazer->OnClick = [this](QObject* s) { B_DesfazerClick(s); };
    SpeedButton2->OnClick = [this](QObject* s) { SpeedButton2Click(s); };
    b_imprime_nota->OnClick = [this](QObject* s) { b_imprime_notaClick(s); };
    b_imprime_duplicata->OnClick = [this](QObject* s) { b_imprime_duplicataClick(s); };
    b_ordem_entrega->OnClick = [this](QObject* s) { b_ordem_entregaClick(s); };
    b_volumes->OnClick = [this](QObject* s) { b_volumesClick(s); };
    b_receituario->OnClick = [this](QObject* s) { b_receituarioClick(s); };
    b_imprime_boleto->OnClick = [this](QObject* s) { b_imprime_boletoClick(s); };
    // A double click opens the note for change, as the button would.
    DBGrid1->OnDblClick = [this](QObject* s) {
        if (b_modifica->isEnabled() && !b_modifica->isHidden()) b_modificaClick(s);
    };
    b_Exportacao_Frete->OnClick = [this](QObject* s) { b_Exportacao_FreteClick(s); };
    Q_Nota_Fiscal->BeforeDelete = [this](DataSet& ds) { Q_Nota_FiscalBeforeDelete(ds); };
    Q_Nota_Fiscal->AfterDelete = [this](DataSet& ds) { Q_Nota_FiscalAfterDelete(ds); };
    Q_Nota_Fiscal->AfterScroll = [this](DataSet& ds) { Q_Nota_FiscalAfterScroll(ds); };
    Q_Nota_Fiscal->AfterOpen = [](DataSet& ds) { ds.FieldByName(QStringLiteral("VALOR_TOTAL")).DisplayFormat = QStringLiteral(",0.00"); };
    Q_Nota_Fiscal->BeforeInsert = [this](DataSet& ds) {
        pedidoAntesDaInclusao_ = ds.IsEmpty() ? QVariant() : ds.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value();
    };
    Q_Nota_Fiscal->AfterInsert = [this](DataSet& ds) { Q_Nota_FiscalAfterInsert(ds); };
    Q_Nota_Fiscal->BeforePost = [this](DataSet& ds) { Q_Nota_FiscalBeforePost(ds); };
    Q_Nota_Fiscal->AfterPost = [this](DataSet& ds) { Q_Nota_FiscalAfterPost(ds); };
    platform::print::DotMatrixPrinter** impressoras[] = {&RDprint, &RDprint1, &RDprint2, &RDprint3, &RDprint4, &RDPrintDup, &RDReceituario};
    for (size_t i = 0; i < std::size(impressoras); ++i) {
        const PresetImpressora& p = kImpressoras[i];
        auto* imp = new platform::print::DotMatrixPrinter(this);
        imp->setObjectName(QString::fromLatin1(p.nome));
        imp->TamanhoQteLinhas = p.linhas;
        imp->TamanhoQteColunas = p.colunas;
        imp->TamanhoQteLPP = p.lpp;
        imp->FonteTamanhoPadrao = p.fonte;
        *impressoras[i] = imp;
    }
    // A cancelled job ends the routine where it is; the printer itself aborts silently.
    RDprint->OnCancel = [] {};
    Upd_Nota_Fiscal.InsertSQL = QString::fromUtf8(Upd_Nota_Fiscal_Insert_SQL);
    Upd_Nota_Fiscal.ModifySQL = QString::fromUtf8(Upd_Nota_Fiscal_Modify_SQL);
    Upd_Nota_Fiscal.DeleteSQL = QString::fromUtf8(Upd_Nota_Fiscal_Delete_SQL);
}

double TF_Nota_Faturada::romaneio() const {
    auto* fat = billing::F_Faturamento.get();
    if (!fat || !fat->Q_Romaneio->Active()) return 0;
    return fat->Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat();
}

void TF_Nota_Faturada::FormCreate(QObject* sender) {
    TF_EntryGrid2::FormCreate(sender);
    MainTable = Q_Nota_Fiscal;
    sql_impressao = Q_Imprime_Nota->SqlText();
    F_Nota_Faturada_Volumes = Form::Create<TF_Nota_Faturada_Volumes>(this, DS_Nota_Fiscal);
    F_Receituarios = Form::Create<TF_Receituarios>(this);
    if (Form* d = ScreenRegistry::Create(QString::fromLatin1(velmo::telas::kFaturamentoNotaSaida), this))
        F_Faturamento_Nota_Saida = qobject_cast<velmo::TDetailGrid*>(d);
}

void TF_Nota_Faturada::FormShow(QObject* sender) {
    // The list opens in Ativa_Query, for the current load.
    MainTable = nullptr;
    TF_EntryGrid2::FormShow(sender);
    MainTable = Q_Nota_Fiscal;
    auto* fat = billing::F_Faturamento.get();
    {
        Sql p(QString::fromUtf8(Parametros_NFe_SQL));
        p.Bind("empresa", velmo::RetornaEmpresa());
        auto& q = p.Open();
        utiliza_nfe = q.FieldByName(QStringLiteral("UTILIZA_NFE")).AsInteger();
        tipo_ambiente = q.FieldByName(QStringLiteral("IDENTIFICACAO_AMBIENTE_NFE")).AsInteger();
        tipo_emissor = q.FieldByName(QStringLiteral("TIPO_EMISSOR")).AsInteger();
    }
    novo_registro = 0;
    controla_formulario = velmo::RetornaConfig(QStringLiteral("controla_formulario")).toDouble();
    forma_faturamento = velmo::RetornaConfig(QStringLiteral("forma_faturamento")).toString();
    const double load = romaneio();
    setWindowTitle(QStringLiteral("Notas Faturadas  -  Romaneio: ") + QString::number(qint64(load)));

    Q_Parametros->Close();
    Q_Parametros->ParamByName(QStringLiteral("codigo_empresa"))
        .setValue(fat && fat->Q_Empresa->Active() ? fat->Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()
                                                  : velmo::RetornaEmpresa());
    Q_Parametros->Open();
    const bool selo = Q_Parametros->FieldByName(QStringLiteral("UTILIZA_SELO_FISCAL")).AsInteger() == 1;
    const int colSelo = DBGrid1->ColumnIndex(QStringLiteral("SELO_FISCAL_NUMERO"));
    DBGrid1->SetColumnVisible(colSelo, selo);
    DBGrid1->SetColumnWidth(colSelo, selo ? 70 : 0);
    if (selo) DBGrid1->Columns()[size_t(colSelo)].EditMask = kMascaraSelo;

    B_Desfazer->setVisible(forma_faturamento == QLatin1String("P"));
    const bool manual = velmo::RetornaConfig(QStringLiteral("faturamento_manual")).toInt() == 1;
    for (SpeedButton* b : {b_Adiciona, b_modifica, b_excluir}) b->setVisible(manual);
    for (MenuItem* m : {Adiciona1, Modifica1, Exclui2}) m->setVisible(manual);

    Ativa_Query(load);
    Label3->SetCaption(Q_Nota_Fiscal->IsEmpty() ? QStringLiteral("0")
                                                : Q_Nota_Fiscal->FieldByName(QStringLiteral("LINHA")).AsString());
    Label4->SetCaption(rtl::FormatFloat(QStringLiteral("###,###,##0.00"), Q_Total->FieldByName(QStringLiteral("TOTAL")).AsFloat()));

    const long long empresaPrimeira =
        Q_Nota_Fiscal->IsEmpty() ? 0 : Q_Nota_Fiscal->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger();
    const QString ramo = empresaPrimeira ? velmo::RetornaRamoAtividade(empresaPrimeira) : QString();
    b_volumes->setVisible(ramo == QLatin1String("OUTR"));
    {
        Q_Romaneio->Close();
        Q_Romaneio->ParamByName(QStringLiteral("sequencial_romaneio")).setAsFloat(load);
        Q_Romaneio->Open();
        const bool ctrc = velmo::RetornaConfig(QStringLiteral("EXPORTACAO_FRETE")).toInt() == 1 || !Q_Romaneio->IsEmpty();
        b_Exportacao_Frete->setVisible(ctrc);
        if (ctrc) {
            b_Exportacao_Frete->resize(75, b_Exportacao_Frete->height());
            AtualizaBotaoCTRC();
        }
    }

    for (Query* q : {Q_VerificaMarchant, Q_VerificaDistribuicao}) {
        q->Close();
        q->ParamByName(QStringLiteral("sequencial_romaneio")).setAsFloat(load);
        q->Open();
    }
    frig_ = velmo::RamoFrigOuSoap(ramo);
    const int colRazao = DBGrid1->ColumnIndex(QStringLiteral("RAZAO_SOCIAL"));
    const int colFantasia = DBGrid1->ColumnIndex(QStringLiteral("NOME_FANTAZIA"));
    carga_marchant_ = false;
    algo_distribuido_ = false;
    Q_Distribuido->Close();
    if (!frig_) {
        DBGrid1->SetColumnVisible(colRazao, true);
        DBGrid1->SetColumnWidth(colRazao, 225);
        DBGrid1->SetColumnVisible(colFantasia, false);
        SpeedButton1->setVisible(false);
    } else {
        if (fat && fat->distribuido) b_Adiciona->setEnabled(false);
        DBGrid1->SetColumnVisible(colRazao, false);
        DBGrid1->SetColumnVisible(colFantasia, true);
        DBGrid1->SetColumnWidth(colFantasia, selo ? 192 : 225);
        SpeedButton1->setVisible(controla_formulario == 1 && !(utiliza_nfe == 1 && tipo_ambiente == 1 && tipo_emissor == 1));
        const bool marchant = fat && fat->Q_Romaneio->Active() &&
                              (fat->Q_Romaneio->FieldByName(QStringLiteral("MARCHANT")).AsInteger() > 0 ||
                               fat->Q_Romaneio->FieldByName(QStringLiteral("DISTRIBUIR")).AsString() == QLatin1String("C"));
        if (marchant) {
            carga_marchant_ = true;
            Q_Distribuido->ParamByName(QStringLiteral("sequencial_romaneio")).setAsFloat(load);
            Q_Distribuido->Open();
            algo_distribuido_ = Q_Distribuido->FieldByName(QStringLiteral("QUANTIDADE")).AsInteger() > 0;
            const bool pode = !Q_Nota_Fiscal->IsEmpty() &&
                              Q_Nota_Fiscal->FieldByName(QStringLiteral("ALTERAR_NOTA_SAIDA")).AsInteger() == 1;
            if (!algo_distribuido_) {
                b_Adiciona->setEnabled(pode);
                b_excluir->setEnabled(pode);
            } else if (geraNotaExiste()) {
                b_excluir->setEnabled(true);
            }
        }
    }
    {
        const bool vazia = Q_Nota_Fiscal->IsEmpty();
        int marchantPrimeira = 0;
        if (frig_ && !carga_marchant_ && !vazia) {
            Q_VerificaMarchant->Close();
            Q_VerificaMarchant->ParamByName(QStringLiteral("sequencial_romaneio"))
                .setValue(Q_Nota_Fiscal->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).Value());
            Q_VerificaMarchant->Open();
            marchantPrimeira = Q_VerificaMarchant->FieldByName(QStringLiteral("QUANTIDADE")).AsInteger();
        }
        Query* const textos[] = {Q_Impressao_Duplicata, Q_Impressao_Duplicata_MetodoC, Q_DuplicataSemTitulo,
                                 Q_Duplicata_Marchant};
        sql_impressao_duplicata =
            textos[int(RegraDuplicata(frig_, carga_marchant_, vazia, marchantPrimeira))]->SqlText();
    }
    CalculaPeso();
    {
        Sql p(QString::fromUtf8(Permite_Cancelar_SQL));
        p.Bind("usuario", velmo::RetornaUsuario());
        Permite_Cancelar = p.Value().toInt() == 1;
    }
    const bool impressa = !Q_Nota_Fiscal->IsEmpty() &&
                          Q_Nota_Fiscal->FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("I");
    b_Cancelar->setEnabled(impressa && Permite_Cancelar);
    agri_ = ramo == QLatin1String("AGRI");
    b_ordem_entrega->setVisible(agri_);
    b_receituario->setVisible(agri_ && impressa &&
                              Q_Nota_Fiscal->FieldByName(QStringLiteral("OPERACAO_PEDIDO")).AsString() != QLatin1String("R"));
    PosicionaReceituario();
    Q_Nota_FiscalAfterScroll(*Q_Nota_Fiscal);
    // The branch rules above show and hide tool-bar buttons.
    ToolBar1->PlaceInOrder();
}

void TF_Nota_Faturada::Ativa_Query(double Sequencial_Romaneio) {
    const QVariant atual = Q_Nota_Fiscal->Active() && !Q_Nota_Fiscal->IsEmpty()
                               ? Q_Nota_Fiscal->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value()
                               : QVariant();
    Q_Nota_Fiscal->Close();
    Q_Nota_Fiscal->ParamByName(QStringLiteral("romaneio")).setAsFloat(Sequencial_Romaneio);
    Q_Nota_Fiscal->Open();
    if (atual.isValid()) Q_Nota_Fiscal->Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), atual);
    Q_Total->Close();
    Q_Total->ParamByName(QStringLiteral("romaneio")).setAsFloat(Sequencial_Romaneio);
    Q_Total->Open();
}

void TF_Nota_Faturada::CalculaPeso() {
    Q_Peso_Romaneio->Close();
    Q_Peso_Romaneio->ParamByName(QStringLiteral("sequencial_romaneio")).setAsFloat(romaneio());
    Q_Peso_Romaneio->Open();
    DBText1->SetCaption(rtl::FormatFloat(QStringLiteral(",0.00"), Q_Peso_Romaneio->FieldByName(QStringLiteral("PESO")).AsFloat()));
}

void TF_Nota_Faturada::Q_Nota_FiscalAfterScroll(DataSet& ds) {
    if (!ds.Active()) return;
    if (ds.IsEmpty()) {
        b_imprime_nota->setEnabled(false);
        return;
    }
    EstadoLinha e;
    e.situacao = ds.FieldByName(QStringLiteral("SITUACAO")).AsString();
    e.frig = frigOuSoap(ds.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger());
    e.controla_formulario = controla_formulario;
    e.alterar_nota_saida = ds.FieldByName(QStringLiteral("ALTERAR_NOTA_SAIDA")).AsInteger();
    e.carga_marchant = carga_marchant_;
    e.distribuido_aberto = Q_Distribuido->Active();
    e.algo_distribuido = algo_distribuido_;
    e.gera_nota_existe = geraNotaExiste();
    e.permite_cancelar = Permite_Cancelar;
    e.distribuido_faturamento = billing::F_Faturamento && billing::F_Faturamento->distribuido;
    if (e.situacao == QLatin1String("G") && e.alterar_nota_saida == 1) {
        Sql v(QString::fromUtf8(Q_VerificaBExcluir_SQL));
        v.Bind("sequencial_pedido", ds.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value());
        e.pedido_com_cancelada = v.Value().toInt() > 0;
    }
    const BotoesLinha antes{b_imprime_nota->isEnabled(), NotaFiscal1->isEnabled(), b_Cancelar->isEnabled(),
                            b_modifica->isEnabled(),     b_excluir->isEnabled(),   b_Adiciona->isEnabled(),
                            SpeedButton1->isEnabled(),   SpeedButton2->isEnabled()};
    const BotoesLinha b = RegrasLinha(e, antes);
    b_imprime_nota->setEnabled(b.imprime_nota);
    NotaFiscal1->setEnabled(b.menu_nota);
    b_Cancelar->setEnabled(b.cancelar);
    b_modifica->setEnabled(b.modifica);
    b_excluir->setEnabled(b.exclui);
    b_Adiciona->setEnabled(b.adiciona);
    SpeedButton1->setEnabled(b.liberar);
    SpeedButton2->setEnabled(b.alterar_obs);
    const bool selo = Q_Parametros->Active() && Q_Parametros->FieldByName(QStringLiteral("UTILIZA_SELO_FISCAL")).AsInteger() == 1;
    DBGrid1->ReadOnly = !(selo && e.situacao != QLatin1String("I"));
    for (const char* c : {"SELO_FISCAL_NUMERO", "SELO_FISCAL_DIGITO", "SELO_FISCAL_SERIE"})
        DBGrid1->SetColumnEditing(DBGrid1->ColumnIndex(QString::fromLatin1(c)), !DBGrid1->ReadOnly);
    if (!DBGrid1->ReadOnly) DBGrid1->Columns()[size_t(DBGrid1->ColumnIndex(QStringLiteral("SELO_FISCAL_NUMERO")))].EditMask = kMascaraSelo;
    if (!b_Exportacao_Frete->isHidden()) {
        AtualizaBotaoCTRC();
        b_Exportacao_Frete->setEnabled(!e.situacao.startsWith(u'C') && !e.situacao.startsWith(u'R'));
    }
    if (agri_) {
        b_receituario->setVisible(!e.situacao.startsWith(u'C') && !e.situacao.startsWith(u'R') &&
                                  ds.FieldByName(QStringLiteral("OPERACAO_PEDIDO")).AsString() != QLatin1String("R"));
        PosicionaReceituario();
    }
    B_Desfazer->setEnabled(e.situacao != QLatin1String("I") &&
                           ds.FieldByName(QStringLiteral("NOTA_SAIDA")).AsFloat() ==
                               ds.FieldByName(QStringLiteral("MAIOR_NOTA")).AsFloat());
    if (!e.frig) b_imprime_duplicata->setEnabled(ds.FieldByName(QStringLiteral("DUPLICATA")).AsString() == QLatin1String("Sim"));
}

void TF_Nota_Faturada::b_SelecionarClick(QObject*) {
    platform::db::ControlsOff off{*Q_Nota_Fiscal};
    DBGrid1->SelectAll();
    Q_Nota_Fiscal->First();
}

void TF_Nota_Faturada::SpeedButton1Click(QObject*) {
    const std::vector<int> sel = DBGrid1->SelectedRecords();
    const int atual = Q_Nota_Fiscal->RecNo() - 1;
    if (sel.empty() || std::find(sel.begin(), sel.end(), atual) == sel.end()) {
        MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !"), MsgDlgType::mtInformation, mbOK);
        DBGrid1->setFocus();
        rtl::Abort();
    }
    velmo::LimpaClausulaIn(0);
    QList<long long> notas;
    for (int rec : sel) notas << DBGrid1->Value(rec, QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).toLongLong();
    velmo::InsereClausulaInNumeros(0, notas);
    if (MessageDlg(QStringLiteral("Deseja liberar as Notas Selecionadas para uma nova impressão? "), MsgDlgType::mtConfirmation,
                   mbYes | mbNo) != mrYes)
        return;
    auto& db = platform::db::Database::byName(QStringLiteral("Data_Base"));
    const bool propria = !db.inTransaction();
    if (propria) db.startTransaction();
    double colisao = 0;
    try {
        colisao = Sql(QString::fromUtf8(Libera_Notas_SQL)).Value().toDouble();
        if (propria) {
            if (colisao > 0) db.rollback();
            else db.commit();
        }
    } catch (...) {
        if (propria && db.inTransaction()) db.rollback();
        throw;
    }
    if (colisao > 0) {
        MessageDlg(QStringLiteral("A nota %1 já existe. Nenhuma nota foi liberada.").arg(qint64(colisao)),
                   MsgDlgType::mtInformation, mbOK);
        rtl::Abort();
    }
    MessageDlg(QStringLiteral("Processo concluído com sucesso!"), MsgDlgType::mtInformation, mbOK);
    Ativa_Query(romaneio());
}

void TF_Nota_Faturada::pula_linha(QObject*) {
    for (int i = 0; i < num; ++i) {
        // Lines end as the printers and their spoolers expect them (CR LF).
        if (!F.isOpen() || !F.isWritable() || F.write("\r\n") != 2)
            throw rtl::EInOutError(QStringLiteral("Erro de gravação no arquivo de impressão."));
    }
}

QString TF_Nota_Faturada::auditoria(const QString& acao) const {
    return acao + QStringLiteral(" - Usuário: ") + velmo::RetornaUsuario() + QStringLiteral(" - Data: ") +
           rtl::DateTimeToStr(velmo::RetornaDataServidor());
}

void TF_Nota_Faturada::b_AdicionaClick(QObject*) {
    // Nothing is written for a detail screen this build does not have.
    if (!F_Faturamento_Nota_Saida) return ScreenRegistry::NotAvailable();
    velmo::GravaLog(auditoria(QStringLiteral("(Inclusão)")), QStringLiteral("insert"), QStringLiteral("F_Nota_Faturada"));
    novo_registro = 1;
    rtl::ScopeExit fim{[this] { novo_registro = 0; }};
    F_Faturamento_Nota_Saida->NovoRegistro(Q_Nota_Fiscal);
    Ativa_Query(romaneio());
    CalculaPeso();
}

void TF_Nota_Faturada::b_modificaClick(QObject*) {
    if (!F_Faturamento_Nota_Saida) return ScreenRegistry::NotAvailable();
    velmo::GravaLog(auditoria(QStringLiteral("(Alteração) - Nota Saída: ") +
                              Q_Nota_Fiscal->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsString() +
                              QStringLiteral(" - Valor Total: ") +
                              Q_Nota_Fiscal->FieldByName(QStringLiteral("VALOR_TOTAL")).AsString()),
                    QStringLiteral("update"), QStringLiteral("F_Nota_Faturada"));
    F_Faturamento_Nota_Saida->AlteraRegistro(Q_Nota_Fiscal);
    Ativa_Query(romaneio());
    if (frig_ && billing::F_Faturamento && billing::F_Faturamento->distribuido) b_Adiciona->setEnabled(false);
    CalculaPeso();
}

void TF_Nota_Faturada::Q_Nota_FiscalAfterInsert(DataSet& ds) {
    if (novo_registro != 1) {
        ds.Cancel();
        rtl::Abort();
    }
    auto* fat = billing::F_Faturamento.get();
    const bool carga = fat && fat->Q_Romaneio->Active() && !fat->Q_Romaneio->IsEmpty();
    const QVariant empresa = carga ? fat->Q_Romaneio->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value() : QVariant();
    const auto campo = [&ds](const char* nome) -> platform::db::Field& { return ds.FieldByName(QString::fromLatin1(nome)); };
    campo("SEQUENCIAL_NOTA_SAIDA").SetValue(velmo::RetornaSequencia(QStringLiteral("velmo_mat.sq_nota_saida")));
    campo("SEQUENCIAL_ROMANEIO").SetValue(carga ? fat->Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).Value()
                                                : QVariant());
    campo("CODIGO_EMPRESA").SetValue(empresa);
    campo("TIPO_FRETE").SetValue(QStringLiteral("C"));
    campo("ESPECIE").SetValue(QStringLiteral("NF"));
    const QString serie = Q_Parametros->Active() ? Q_Parametros->FieldByName(QStringLiteral("SERIE")).AsString() : QString();
    campo("SERIE").SetValue(serie);
    campo("FRETE").SetValue(QStringLiteral("0"));
    campo("SITUACAO").SetValue(QStringLiteral("G"));
    campo("DESCRICAO_SITUACAO").SetValue(QStringLiteral("Gerada"));
    campo("BOLETO").SetValue(QStringLiteral("Não"));
    campo("DUPLICATA").SetValue(QStringLiteral("Não"));
    const QDateTime hoje(QDate::currentDate(), QTime(0, 0));
    campo("DATA_EMISSAO").SetValue(hoje);
    campo("DATA_SAIDA").SetValue(hoje);
    campo("ALIQUOTA_FRETE").SetValue(0);
    if (empresa.isValid() && frigOuSoap(empresa.toLongLong())) {
        // A proposal only: the number is taken again under the numbering lock when the note is saved.
        Sql proposta(QString::fromUtf8(Proposta_Numero_Nota_SQL));
        proposta.Bind("serie", serie);
        campo("NOTA_SAIDA").SetValue(proposta.Value());
        campo("SEQUENCIAL_TRANSPORTADORA")
            .SetValue(velmo::RetornaValorCampo(QStringLiteral("velmo_ven.parametros"), QStringLiteral("sequencial_transportadora"),
                                               QStringLiteral("codigo_empresa"), QString(), empresa));
        campo("SEQUENCIAL_PEDIDO").SetValue(pedidoAntesDaInclusao_);
        campo("ESPECIE_VOLUMES").SetValue(QStringLiteral("CARNE BOVINA"));
    }
    const bool selo = Q_Parametros->Active() && Q_Parametros->FieldByName(QStringLiteral("UTILIZA_SELO_FISCAL")).AsInteger() == 1;
    const int colSelo = DBGrid1->ColumnIndex(QStringLiteral("SELO_FISCAL_NUMERO"));
    DBGrid1->SetColumnVisible(colSelo, selo);
    if (selo) DBGrid1->Columns()[size_t(colSelo)].EditMask = kMascaraSelo;
}

void TF_Nota_Faturada::Q_Nota_FiscalBeforePost(DataSet& ds) {
    const auto campo = [&ds](const char* nome) -> platform::db::Field& { return ds.FieldByName(QString::fromLatin1(nome)); };
    {
        Sql tipo(QString::fromUtf8(Tipo_Cobranca_Pedido_SQL));
        tipo.Bind("sequencial_pedido", campo("SEQUENCIAL_PEDIDO").Value());
        const QString t = tipo.Value().toString();
        campo("BOLETO").SetValue(t == QLatin1String("CO") ? QStringLiteral("Sim") : QStringLiteral("Não"));
        campo("DUPLICATA").SetValue(t == QLatin1String("CA") ? QStringLiteral("Sim") : QStringLiteral("Não"));
    }
    const bool selo = Q_Parametros->Active() && Q_Parametros->FieldByName(QStringLiteral("UTILIZA_SELO_FISCAL")).AsInteger() == 1;
    const QString numeroSelo = campo("SELO_FISCAL_NUMERO").AsString().trimmed();
    if (selo && ds.State() == platform::db::DataSetState::Edit && !numeroSelo.isEmpty()) {
        Sql usado(QString::fromUtf8(Selo_Impresso_SQL));
        usado.Bind("selo_fiscal", numeroSelo);
        usado.Bind("sequencial_nota_saida", campo("SEQUENCIAL_NOTA_SAIDA").Value());
        if (usado.Value().toInt() > 0) {
            MessageDlg(QStringLiteral("Este número de Selo Fiscal já foi impresso em outra nota! Informe o número correto! "),
                       MsgDlgType::mtInformation, mbOK);
            rtl::Abort();
        }
    }
    // A butcher agent who is the customer itself: the condition typed on the detail screen.
    if (!campo("SEQUENCIAL_PEDIDO").IsNull() &&
        (campo("SEQUENCIAL_CONDICAO_PAGAMENTO").IsNull() || campo("SEQUENCIAL_CONDICAO_PAGAMENTO").AsInteger() == 0)) {
        Sql proprio(QString::fromUtf8(Q_AgenteProprioCliente_SQL));
        proprio.Bind("sequencial_pedido", campo("SEQUENCIAL_PEDIDO").AsInteger());
        auto* detalhe = qobject_cast<TF_Faturamento_Nota_Saida*>(F_Faturamento_Nota_Saida.data());
        const QString codigo = detalhe ? detalhe->CodigoCondicaoPagamento() : QString();
        if (codigo != QLatin1String("0") && proprio.Value().toInt() > 0) {
            Sql condicao(QString::fromUtf8(Q_CondicaoPagamentoCodigo_SQL));
            campo("SEQUENCIAL_CONDICAO_PAGAMENTO").SetValue(condicao.Bind("codigo", codigo).Value());
        }
    }
    if (!campo("SEQUENCIAL_PEDIDO").IsNull()) {
        Sql naCarga(QString::fromUtf8(Pedido_No_Romaneio_SQL));
        naCarga.Bind("sequencial_pedido", campo("SEQUENCIAL_PEDIDO").Value());
        naCarga.Bind("sequencial_romaneio", romaneio());
        if (naCarga.Value().toInt() == 0) {
            MessageDlg(QStringLiteral("O Pedido digitado não consta no Romaneio a ser Faturado !"), MsgDlgType::mtInformation, mbOK);
            rtl::Abort();
        }
    }
}

void TF_Nota_Faturada::Q_Nota_FiscalAfterPost(DataSet& ds) {
    velmo::GravaLog(auditoria(QStringLiteral("(Gravação) -  Nota Saída: ") +
                              ds.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsString() +
                              QStringLiteral(" - Valor Total: ") + ds.FieldByName(QStringLiteral("VALOR_TOTAL")).AsString()),
                    QStringLiteral("update"), QStringLiteral("F_Nota_Faturada"));
    // A note without a number is not kept: its row goes and nothing is written for it.
    if (ds.FieldByName(QStringLiteral("NOTA_SAIDA")).IsNull()) {
        ds.Delete();
        ds.CommitUpdates();
    }
}

void TF_Nota_Faturada::AtualizaBotaoCTRC() {
    Q_VerificaFreteCTRC->Close();
    Q_VerificaFreteCTRC->ParamByName(QStringLiteral("sequencial_romaneio")).setAsFloat(romaneio());
    Q_VerificaFreteCTRC->Open();
    b_Exportacao_Frete->setText(Q_VerificaFreteCTRC->IsEmpty() ? QStringLiteral("CTRC") : QStringLiteral("Gerar CTRC"));
}

void TF_Nota_Faturada::b_Exportacao_FreteClick(QObject*) {
    if (!b_Exportacao_Frete->isEnabled()) return;
    const std::vector<int> linhas = DBGrid1->SelectedRecords();
    if (linhas.empty()) Recusa(QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !"), MsgDlgType::mtInformation);
    velmo::telas::GeraFretesNotas pedido;
    pedido.sequencialRomaneio = qint64(romaneio());
    auto* fat = billing::F_Faturamento.get();
    if (fat && fat->Q_Romaneio->Active())
        if (auto* frete = fat->Q_Romaneio->FindField(QStringLiteral("FRETE"))) pedido.freteRomaneio = frete->AsString();
    pedido.codigoEmpresa = Q_Nota_Fiscal->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger();
    for (int r : linhas)
        pedido.notas.push_back({DBGrid1->Value(r, QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).toLongLong(),
                                DBGrid1->Value(r, QStringLiteral("SEQUENCIAL_PEDIDO")).toLongLong()});
    const bool gerar = b_Exportacao_Frete->text() == QLatin1String("Gerar CTRC");
    // The generation screen belongs to the application, the options dialog to this screen.
    ScreenRegistry::Open(QString::fromLatin1(gerar ? velmo::telas::kGerarFrete : velmo::telas::kNotaFaturadaCTRC), gerar ? nullptr : this,
                         pedido);
    if (!b_Exportacao_Frete->isHidden()) AtualizaBotaoCTRC();
}

void TF_Nota_Faturada::PosicionaReceituario() {
    // Under the add button when that shows, else at the top of the panel.
    b_receituario->move(b_receituario->x(), b_Adiciona->isHidden() ? 31 : 120);
}

void RegistraNotaFaturada() {
    ScreenRegistry::Register({velmo::telas::kNotaFaturada,
                              [](Form* dono) {
                                  auto* f = Form::Create<TF_Nota_Faturada>(dono);
                                  F_Nota_Faturada = f;
                                  return f;
                              },
                              ModalRule::Modal, {}});
}

}  // namespace invoicing
