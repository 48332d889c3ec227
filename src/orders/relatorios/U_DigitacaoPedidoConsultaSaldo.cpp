/*
 * Shows the stock left to sell on one day, for a sales region or a sales team, in a grid and as a
 * printed report. The constructor builds both variants of query, data source and report. FormShow
 * then reads the company's setting, R or E, opens the matching query with the request kept by
 * ConsultaSaldo and points the grid at it. The print button chooses its report by the same
 * setting, so it does nothing until the form has been shown. The registration function at the end
 * makes the screen known to ScreenRegistry.
 */
#include "orders/relatorios/U_DigitacaoPedidoConsultaSaldo.h"

#include <QPointer>

#include "frame/U_Preview.h"
#include "frame/U_VELMO.h"
#include "orders/relatorios/U_DigitacaoPedidoConsultaSaldo_SQL.h"
#include "orders/relatorios/U_DigitacaoPedidoParametroRelatorio.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Screens.h"

namespace orders {

using namespace platform::ui;
using platform::print::BandaRelatorio;
using platform::print::ElementoRelatorio;
using platform::print::TipoBanda;

GlobalForm<TF_DigitacaoPedidoConsultaSaldo> F_DigitacaoPedidoConsultaSaldo;

namespace {
const QColor kCinzaLinha(0xDB, 0xDB, 0xDB);
}

TF_DigitacaoPedidoConsultaSaldo::TF_DigitacaoPedidoConsultaSaldo(Form* owner) : TF_Single_Form5(owner) {
    setObjectName(QStringLiteral("F_DigitacaoPedidoConsultaSaldo"));
    setWindowTitle(QStringLiteral("Consulta Saldo Estoque"));
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    // The global name follows the instance created last.
    F_DigitacaoPedidoConsultaSaldo = this;
    resize(760, 480);
    SpeedButton1 = ToolBar1->AddButton(QStringLiteral("SpeedButton1"), QStringLiteral("&Imprime"), QStringLiteral("Imprime o saldo"));
    SpeedButton1->OnClick = [this](QObject* s) { SpeedButton1Click(s); };
    // Both queries are built alike, so both statements must return ESTOQUE, VENDIDOS and
    // DISPONIVEL. The display format is applied after each opening, when the result's fields are
    // there to be found by name.
    auto consulta = [this](const char* nome, const char* sql) {
        auto* q = new platform::db::Query(this);
        q->setObjectName(QString::fromLatin1(nome));
        q->SetSql(QString::fromUtf8(sql));
        q->AfterOpen = [](platform::db::DataSet& d) {
            for (const char* c : {"ESTOQUE", "VENDIDOS", "DISPONIVEL"}) d.FieldByName(QString::fromLatin1(c)).DisplayFormat = QStringLiteral(",0.000");
        };
        return q;
    };
    Q_ConsultaEstoqueR = consulta("Q_ConsultaEstoqueR", Q_ConsultaEstoqueR_SQL);
    Q_ConsultaEstoqueE = consulta("Q_ConsultaEstoqueE", Q_ConsultaEstoqueE_SQL);
    DS_ConsultaEstoqueR = new DataSource(this, QStringLiteral("DS_ConsultaEstoqueR"), Q_ConsultaEstoqueR);
    DS_ConsultaEstoqueE = new DataSource(this, QStringLiteral("DS_ConsultaEstoqueE"), Q_ConsultaEstoqueE);
    // The region source is only the starting one; FormShow replaces it when the setting is E. With
    // any other setting the grid stays on this query, which is never opened.
    DBGrid1 = new DBGrid(Panel_Client, QStringLiteral("DBGrid1"), DS_ConsultaEstoqueR);
    DBGrid1->ReadOnly = true;
    Panel::SetAlign(DBGrid1, Align::Client);
    const Qt::Alignment dir = Qt::AlignRight | Qt::AlignVCenter;
    AddColumns(DBGrid1, {
        {.Caption = "Descrição Produto", .FieldName = "DESCRICAO_PRODUTO", .Width = 380},
        {.Caption = "Alocado ", .FieldName = "ESTOQUE", .Width = 100, .Alignment = dir},
        {.Caption = "Vendidos", .FieldName = "VENDIDOS", .Width = 100, .Alignment = dir},
        {.Caption = "Saldo p/ Venda", .FieldName = "DISPONIVEL", .Width = 110, .Alignment = dir},
    });
    DBGrid1->OnCellStyle = [](platform::ui::Grid& g, const GridCell& c) {
        GridCellStyle st;
        // A selected cell keeps the grid's own selection colour, since the balance column is
        // tinted only when not selected.
        if (g.Columns()[size_t(c.Column)].FieldName == QLatin1String("DISPONIVEL") && !c.Selected) st.Background = QColor(0xBE, 0xDE, 0xDE);
        return st;
    };
    // The reports keep the query pointers they are given, so this must come after both queries
    // exist.
    RB_RelatorioR = criaRelatorio(Q_ConsultaEstoqueR, true);
    RB_RelatorioE = criaRelatorio(Q_ConsultaEstoqueE, false);
}

// Builds one layout for both variants. `regiao` changes only the object names and the header's
// caption and field; the columns are the same because the two queries share their field names.
platform::print::Relatorio* TF_DigitacaoPedidoConsultaSaldo::criaRelatorio(platform::db::DataSet* dados, bool regiao) {
    auto* r = new platform::print::Relatorio(this);
    r->setObjectName(regiao ? QStringLiteral("RB_RelatorioR") : QStringLiteral("RB_RelatorioE"));
    r->DataSet = dados;
    r->MargemMm = 6.35;
    r->Titulo = QStringLiteral("Saldo Estoque");
    const double w = r->LarguraBanda();
    auto& cab = r->adicionaBanda(TipoBanda::CabecalhoPagina, QStringLiteral("ppHeaderBand1"), 150);
    auto titulo = ElementoRelatorio::Em(ElementoRelatorio::Rotulo, 0, 0, w, QStringLiteral("Saldo Estoque"));
    titulo.alinhamento = Qt::AlignHCenter;
    titulo.tamanhoFonte = 14;
    titulo.negrito = true;
    titulo.height = 24;
    cab.adiciona(titulo);
    // The image starts empty and is filled when the report prints. BeforePrint finds it by this
    // name, so the two places must agree.
    auto logo = ElementoRelatorio::Em(ElementoRelatorio::Imagem, w / 2 - 60, 28, 120, {}, regiao ? QStringLiteral("imageR") : QStringLiteral("imageE"));
    logo.height = 48;
    cab.adiciona(logo);
    cab.adiciona(ElementoRelatorio::Em(ElementoRelatorio::Rotulo, 0, 82, 120,
                                       regiao ? QStringLiteral("Região de Venda:") : QStringLiteral("Equipe de Venda:")));
    auto valor = ElementoRelatorio::Em(ElementoRelatorio::Campo, 124, 82, 360);
    valor.campo = regiao ? QStringLiteral("REGIAO_VENDA") : QStringLiteral("EQUIPE_VENDA");
    cab.adiciona(valor);
    cab.adiciona(ElementoRelatorio::Em(ElementoRelatorio::Rotulo, w - 200, 82, 40, QStringLiteral("Data:")));
    auto data = ElementoRelatorio::Em(ElementoRelatorio::Campo, w - 156, 82, 156);
    data.campo = QStringLiteral("DATA");
    data.formato = QStringLiteral("dd/mm/yyyy");
    cab.adiciona(data);
    struct Coluna {
        const char* titulo;
        const char* campo;
        double left, width;
    };
    // The positions count back from the band's right edge, and the product column takes what is
    // left. With w = 730 the product gets 0 to 400, and the figures start at 400, 510 and 610, the
    // last one ending at 730. The captions and the detail fields both use this table, so they stay
    // aligned.
    const Coluna colunas[] = {{"Produto", "DESCRICAO_PRODUTO", 0, w - 330},
                              {"Alocado", "ESTOQUE", w - 330, 100},
                              {"Vendido", "VENDIDOS", w - 220, 100},
                              {"Saldo para Venda", "DISPONIVEL", w - 120, 120}};
    for (const Coluna& c : colunas) {
        auto e = ElementoRelatorio::Em(ElementoRelatorio::Rotulo, c.left, 120, c.width, QString::fromUtf8(c.titulo));
        e.negrito = true;
        // A left edge above 0 marks a numeric column; the product name, at 0, keeps its left
        // alignment. The detail loop below uses the same test for its number format.
        if (c.left > 0) e.alinhamento = Qt::AlignRight;
        cab.adiciona(e);
    }
    auto& det = r->adicionaBanda(TipoBanda::Detalhe, QStringLiteral("ppDetailBand1"), 18);
    // The background is added before the fields so that it lies beneath them, and it is as high as
    // the band so that the stripes meet.
    auto fundo = ElementoRelatorio::Em(ElementoRelatorio::Retangulo, 0, 0, w, {}, QStringLiteral("ppShape1"));
    fundo.height = 18;
    fundo.cor = QColor(Qt::transparent);
    fundo.corFundo = Qt::white;
    det.adiciona(fundo);
    for (const Coluna& c : colunas) {
        auto e = ElementoRelatorio::Em(ElementoRelatorio::Campo, c.left, 1, c.width);
        e.campo = QString::fromLatin1(c.campo);
        if (c.left > 0) {
            e.alinhamento = Qt::AlignRight;
            e.formato = QStringLiteral("#,0.000;-#,0.000");
        }
        det.adiciona(e);
    }
    // The rows alternate light grey and white, the first grey.
    det.BeforePrint = [](BandaRelatorio& b) {
        auto* s = b.elemento(QStringLiteral("ppShape1"));
        s->corFundo = s->corFundo == kCinzaLinha ? QColor(Qt::white) : kCinzaLinha;
    };
    auto& rod = r->adicionaBanda(TipoBanda::RodapePagina, QStringLiteral("ppFooterBand1"), 22);
    rod.adiciona(ElementoRelatorio::Em(ElementoRelatorio::Rotulo, 0, 2, 260, QStringLiteral("Velmo - Sistemas Corporativos - RB")));
    auto emissao = ElementoRelatorio::Em(ElementoRelatorio::DataHora, 270, 2, 200, QStringLiteral("Emissão: "));
    rod.adiciona(emissao);
    auto usuario = ElementoRelatorio::Em(ElementoRelatorio::Campo, 480, 2, 160, QStringLiteral("Usuário: "));
    usuario.campo = QStringLiteral("USUARIO");
    rod.adiciona(usuario);
    auto pagina = ElementoRelatorio::Em(ElementoRelatorio::NumeroPagina, w - 80, 2, 80, QStringLiteral("Pag.: "));
    pagina.alinhamento = Qt::AlignRight;
    rod.adiciona(pagina);
    r->BeforePrint = [this, regiao](platform::print::Relatorio& rel) {
        // Each run starts from white, because the detail band switches the colour before it prints
        // a row. Without this a second print would go on from the last row's colour and could
        // begin with a white row.
        rel.banda(QStringLiteral("ppDetailBand1"))->elemento(QStringLiteral("ppShape1"))->corFundo = Qt::white;
        auto* img = rel.banda(QStringLiteral("ppHeaderBand1"))->elemento(regiao ? QStringLiteral("imageR") : QStringLiteral("imageE"));
        if (!img || !img->visivel) return;
        if (!logoCarregado_) {
            // Set before the read, so a failed read is not tried again at each print. In that case
            // logo_ remains a null image, and both reports share the outcome.
            logoCarregado_ = true;
            ++leiturasLogotipo;
            try {
                logo_ = velmo::RetornaLogotipo();
            } catch (const std::exception&) {
                // A logo that cannot be read leaves the report without it.
            }
        }
        img->imagem = logo_;
    };
    return r;
}

// Chooses the variant from the company's parameter and loads it. ConsultaSaldo must have run
// before, since company, day, region and team all come from consulta_.
void TF_DigitacaoPedidoConsultaSaldo::FormShow(QObject* sender) {
    TF_Single_Form5::FormShow(sender);
    vFiltro_digitacao_pedido = velmo::RetornaValorCampo(QStringLiteral("VELMO_VEN.PARAMETROS"), QStringLiteral("FILTRO_DIGITACAO_PEDIDO"),
                                                        QStringLiteral("CODIGO_EMPRESA"), QString(), QString::number(consulta_.codigoEmpresa))
                                   .toString();
    // Both queries receive the day as a timestamp at midnight.
    const QDateTime dia(consulta_.data, QTime(0, 0));
    if (vFiltro_digitacao_pedido == QLatin1String("R")) {
        DBGrid1->SetDataSource(DS_ConsultaEstoqueR);
        // Closed first so that showing the form again runs the query with the new parameters.
        Q_ConsultaEstoqueR->Close();
        Q_ConsultaEstoqueR->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(consulta_.codigoEmpresa);
        Q_ConsultaEstoqueR->ParamByName(QStringLiteral("DATA")).setValue(dia);
        // The region arrives as text and is bound as a number, while the team's code below is
        // bound as trimmed text.
        Q_ConsultaEstoqueR->ParamByName(QStringLiteral("REGIAO_VENDA")).setValue(qint64(rtl::StrToInt(consulta_.regiaoVenda)));
        Q_ConsultaEstoqueR->Open();
    } else if (vFiltro_digitacao_pedido == QLatin1String("E")) {
        DBGrid1->SetDataSource(DS_ConsultaEstoqueE);
        Q_ConsultaEstoqueE->Close();
        Q_ConsultaEstoqueE->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(consulta_.codigoEmpresa);
        Q_ConsultaEstoqueE->ParamByName(QStringLiteral("DATA")).setValue(dia);
        Q_ConsultaEstoqueE->ParamByName(QStringLiteral("CODIGO_EQUIPE_VENDA")).setValue(consulta_.equipeVenda.trimmed());
        Q_ConsultaEstoqueE->Open();
    }
}

void TF_DigitacaoPedidoConsultaSaldo::SpeedButton1Click(QObject*) {
    // A setting other than R or E has no report, and the click ends without opening the preview.
    platform::print::Relatorio* r = vFiltro_digitacao_pedido == QLatin1String("R")   ? RB_RelatorioR
                                    : vFiltro_digitacao_pedido == QLatin1String("E") ? RB_RelatorioE
                                                                                     : nullptr;
    if (!r) return;
    // QPointer turns null if the preview is destroyed while it runs, so the cleanup frees it only
    // when it still exists. The cleanup also runs when Execute throws.
    QPointer<velmo::TF_Preview> preview(Form::Create<velmo::TF_Preview>(this));
    rtl::ScopeExit libera{[&preview] {
        if (preview) preview->Free();
    }};
    preview->Execute(*r);
}

void RegistraRelatoriosPedido() {
    // The registry gets a function that creates the form, not a form, so nothing is built until
    // the screen is asked for. Takes ties the request type to ConsultaSaldo, which must be the
    // method that stores it.
    ScreenDef saldo{QString::fromLatin1(velmo::telas::kConsultaSaldoPedido),
                    [](Form* dono) { return static_cast<Form*>(Form::Create<TF_DigitacaoPedidoConsultaSaldo>(dono)); }, ModalRule::Modal, {}};
    saldo.Takes<velmo::telas::ConsultaSaldoPedido, TF_DigitacaoPedidoConsultaSaldo>(&TF_DigitacaoPedidoConsultaSaldo::ConsultaSaldo);
    ScreenRegistry::Register(std::move(saldo));
    RegistraParametroRelatorioPedido();
}

}  // namespace orders
