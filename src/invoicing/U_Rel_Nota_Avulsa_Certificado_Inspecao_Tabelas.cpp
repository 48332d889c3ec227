/*
 * Holds the page sizes and print positions of the certificates and guides as tables, with the code
 * that applies them. The screen looks up a page by the configured routine's name and applies it
 * before the job opens; later it looks up a totals block by name and has it printed.
 * ImprimeBlocoTotais walks the block's positions, drops those whose condition fails and asks texto
 * for the words to put at each place. The tables are built once and stay unchanged, so pointers
 * and references into them remain valid while the program runs.
 */
#include "invoicing/U_Rel_Nota_Avulsa_Certificado_Inspecao_Tabelas.h"

#include <QSettings>

#include "frame/Rotinas.h"
#include "frame/U_VELMO.h"
#include "platform/rtl/Format.h"

namespace invoicing {

using platform::print::DotMatrixPrinter;
using platform::print::LinhasPorPolegada;
using platform::print::TamanhoFonte;
namespace Fonte = platform::print::Fonte;

namespace {

// Carries no routine name because it is not looked up: a row of the guide table points to it, for
// products whose edible flag is 1. It must outlive that table, which keeps only its address.
const GeometriaPagina kZimoranComestivel{{}, 63, 140, 8, 17};

}  // namespace

// A row gives routine names, lines, columns, lines per inch and characters per inch, then whether
// the edible flag is checked and which page replaces this one when the flag is 1. A zero leaves
// the printer's setting alone, so {51, 136, 0, 0} changes lines and columns but neither pitch nor
// font.
const std::vector<GeometriaPagina>& TabelaGeometriaGuia() {
    static const std::vector<GeometriaPagina> t = {
        {{"ex_impressao_guia_transito_palvint_morvel"}, 51, 136, 0, 0},
        {{"ex_impressao_guia_transito_dromesk", "ex_ImpressaoGuiaTransitoDromeskJastel", "ex_impressao_guia_transito_dromesk_fostrel"}, 57, 155, 8, 20},
        {{"ex_impressao_guia_transito_jastel"}, 44, 136, 6, 20},
        {{"ex_impressao_guia_transito_ermivo"}, 64, 160, 8, 17},
        {{"ex_impressao_guia_transito_nestravo"}, 51, 136, 6, 17},
        {{"ex_ImpressaoGuiaTransitoUlvrick"}, 48, 133, 6, 17},
        {{"ex_impressao_guia_transito_lustrane"}, 64, 133, 8, 17},
        {{"ex_impressao_guia_transito_vintrel_borlenga"}, 48, 136, 0, 0},
        {{"ex_impressao_guia_transito_zimoran"}, 44, 136, 6, 17, true, &kZimoranComestivel},
        {{"ex_impressao_guia_transito_hoxen_alimentos"}, 44, 136, 6, 17, true},
    };
    return t;
}

// Same row form as the guide table, but no row here checks the edible flag. The first row sets
// nothing but 51 lines; its columns, pitch and font stay as the printer has them.
const std::vector<GeometriaPagina>& TabelaGeometriaCertificado() {
    static const std::vector<GeometriaPagina> t = {
        {{"ex_impressao_certificado_sanitario_vandrusel", "ex_impressao_certificado_sanitario_palvint_morvel"}, 51, 0, 0, 0},
        {{"ex_impressao_certificado_sanitario_dromesk", "ex_impressao_certificado_sanitario_kestrane",
          "ex_impressao_certificado_sanitario_dromesk_fostrel", "ex_ImpressaoCertificadoSanitarioDromeskJastel",
          "ex_impressao_certificado_sanitario_dromesk_poltrava"},
         57, 155, 8, 20},
        {{"ex_impressao_certificado_sanitario_ermivo"}, 64, 160, 8, 17},
        {{"ex_ImpressaoCertificadoSanitarioUlvrick"}, 48, 133, 6, 17},
        {{"ex_impressao_certificado_sanitario_lustrane"}, 64, 133, 8, 17},
        {{"ex_impressao_certificado_sanitario_zimoran"}, 44, 136, 6, 17},
        {{"ex_impressao_certificado_sanitario_hoxen_alimentos"}, 48, 136, 6, 17},
    };
    return t;
}

namespace {
// The match is exact, capitals included, and the first row that has the name wins. An unknown or
// empty name gives null, which callers must test before use.
const GeometriaPagina* procura(const std::vector<GeometriaPagina>& t, const QString& rotina) {
    for (const auto& g : t)
        if (g.rotinas.contains(rotina, Qt::CaseSensitive)) return &g;
    return nullptr;
}
}  // namespace

const GeometriaPagina* GeometriaGuia(const QString& rotina) { return procura(TabelaGeometriaGuia(), rotina); }
const GeometriaPagina* GeometriaCertificado(const QString& rotina) { return procura(TabelaGeometriaCertificado(), rotina); }

// Zero means "leave as it is", so the result also depends on what the printer was set to before.
void AplicaGeometria(DotMatrixPrinter& p, const GeometriaPagina& g) {
    if (g.linhas) p.TamanhoQteLinhas = g.linhas;
    if (g.colunas) p.TamanhoQteColunas = g.colunas;
    // A pitch of 8 selects eight lines per inch and any other non-zero value six. The font works
    // the same way: 20 selects 20 characters per inch, any other non-zero value 17.
    if (g.linhasPorPolegada) p.TamanhoQteLPP = g.linhasPorPolegada == 8 ? LinhasPorPolegada::Oito : LinhasPorPolegada::Seis;
    if (g.caracteresPorPolegada) p.FonteTamanhoPadrao = g.caracteresPorPolegada == 20 ? TamanhoFonte::S20cpp : TamanhoFonte::S17cpp;
}

const std::vector<BlocoTotais>& TabelaBlocosTotais() {
    using D = DadoTotais;
    using Q = QuandoImprime;
    // The Ermivo certificate and guide print the same block.
    const std::vector<PosicaoTotais> ermivo = {
        {D::Notas, 38, 25}, {D::Serie, 38, 83}, {D::Temperatura, 38, 135}, {D::PontoEmbarque, 41, 34}, {D::Remetente, 41, 101},
        {D::Embarcador, 43, 100}, {D::Origem, 43, 41, Q::SemDados}, {D::Consignatario, 42, 103},
        {D::InspecaoEmpresa, 43, 41, Q::ComDados}, {D::TransportePrefixado, 44, 33, Q::ComDados}, {D::Transporte, 44, 33, Q::SemDados},
        {D::DestinoDiversos, 44, 98}, {D::Destino, 44, 98}, {D::HoraLacre, 45, 48}, {D::NumeroLacre, 46, 30}, {D::Vias, 47, 99},
        {D::Local, 51, 68}, {D::Dia, 51, 114}, {D::Mes, 51, 125}, {D::Ano, 51, 151}};
    // A block has a name, its plant and two lists: the layout for METODO_C and the one for other
    // methods. An empty second list means that the first serves both. The names must equal those
    // the screen passes to imprimeTotais.
    static const std::vector<BlocoTotais> t = {
        {QStringLiteral("CertificadoSanitario"), QStringLiteral("Vintrel"),
         {{D::Notas, 23, 24}, {D::Serie, 23, 44}, {D::Peso, 23, 66}, {D::Quantidade, 23, 87}, {D::Temperatura, 23, 103},
          {D::PontoEmbarque, 26, 31}, {D::Remetente, 26, 95}, {D::Embarcador, 28, 97},
          {D::CidadeEmpresa, 26, 37, Q::ComDados}, {D::NomeEmpresa, 26, 103, Q::ComDados}, {D::Marca, 27, 25},
          {D::ConsignatarioDiversos, 27, 89}, {D::Consignatario, 27, 99},
          {D::Inspecao, 28, 47, Q::ComDados}, {D::NomeEmpresa, 28, 103, Q::ComDados},
          {D::TransportePrefixado, 29, 39, Q::ComDados}, {D::Transporte, 29, 28, Q::SemDados},
          {D::DestinoDiversos, 29, 96}, {D::Destino, 29, 92}, {D::HoraLacre, 30, 38}, {D::NumeroLacre, 30, 89}, {D::Vias, 31, 79},
          {D::Dia, 34, 87}, {D::Mes, 34, 97}, {D::Ano, 34, 122}},
         {{D::Notas, 23, 32}, {D::Serie, 23, 60}, {D::Peso, 23, 76}, {D::Quantidade, 23, 97}, {D::Temperatura, 23, 113},
          {D::CidadeEmpresa, 26, 37, Q::ComDados}, {D::NomeEmpresa, 26, 103, Q::ComDados}, {D::Marca, 27, 33},
          {D::ConsignatarioDiversos, 27, 103}, {D::Consignatario, 26, 95},
          {D::Inspecao, 28, 47, Q::ComDados}, {D::NomeEmpresa, 28, 103, Q::ComDados},
          {D::TransportePrefixado, 29, 39, Q::ComDados}, {D::Transporte, 29, 35, Q::SemDados},
          {D::DestinoDiversos, 29, 96}, {D::Destino, 29, 96}, {D::HoraLacre, 30, 47}, {D::NumeroLacre, 30, 100}, {D::Vias, 31, 87},
          {D::Dia, 34, 94}, {D::Mes, 34, 106}, {D::Ano, 34, 135}}},
        {QStringLiteral("GuiaTransitoVintrel"), QStringLiteral("Vintrel"),
         {{D::Notas, 23, 25}, {D::Serie, 23, 55}, {D::Peso, 23, 71}, {D::Quantidade, 23, 92}, {D::Temperatura, 23, 107},
          {D::PontoEmbarque, 24, 31}, {D::Remetente, 24, 95}, {D::Embarcador, 26, 97}, {D::Origem, 26, 41},
          {D::CidadeEmpresa, 26, 37, Q::ComDados}, {D::NomeEmpresa, 26, 103, Q::ComDados}, {D::Marca, 25, 28}, {D::Consignatario, 25, 98},
          {D::Inspecao, 28, 47, Q::ComDados}, {D::NomeEmpresa, 28, 103, Q::ComDados},
          {D::TransportePrefixado, 29, 39, Q::ComDados}, {D::Transporte, 27, 30, Q::SemDados},
          {D::DestinoDiversos, 27, 92}, {D::Destino, 27, 92}, {D::HoraLacre, 28, 40}, {D::NumeroLacre, 28, 96}, {D::Vias, 29, 80},
          {D::Local, 32, 25}, {D::Dia, 32, 77}, {D::Mes, 32, 95}, {D::Ano, 32, 126}},
         {{D::Notas, 23, 32}, {D::Serie, 23, 60}, {D::Peso, 23, 76}, {D::Quantidade, 23, 97}, {D::Temperatura, 23, 113},
          {D::CidadeEmpresa, 26, 37, Q::ComDados}, {D::NomeEmpresa, 26, 103, Q::ComDados}, {D::Marca, 27, 33}, {D::Consignatario, 27, 103},
          {D::Inspecao, 28, 47, Q::ComDados}, {D::NomeEmpresa, 28, 103, Q::ComDados},
          {D::TransportePrefixado, 29, 39, Q::ComDados}, {D::Transporte, 28, 35, Q::SemDados},
          {D::DestinoDiversos, 27, 92}, {D::Destino, 29, 96}, {D::HoraLacre, 30, 47}, {D::NumeroLacre, 30, 100}, {D::Vias, 31, 87},
          {D::Dia, 34, 94}, {D::Mes, 34, 106}, {D::Ano, 34, 135}}},
        {QStringLiteral("CertificadoSanitarioErmivo"), QStringLiteral("Ermivo"), ermivo, {}},
        {QStringLiteral("GuiaTransitoErmivo"), QStringLiteral("Ermivo"), ermivo, {}},
        {QStringLiteral("GuiaTransitoNestravo"), QStringLiteral("Nestravo"),
         {{D::Notas, 24, 25}, {D::Serie, 24, 55}, {D::Peso, 24, 71}, {D::Quantidade, 24, 89}, {D::Temperatura, 24, 107},
          {D::PontoEmbarque, 27, 28}, {D::Remetente, 27, 88}, {D::Embarcador, 29, 90}, {D::OrigemDigitada, 29, 36},
          {D::CidadeEmpresa, 29, 37, Q::ComDados}, {D::NomeEmpresa, 29, 103, Q::ComDados}, {D::MarcaInspecao, 28, 26},
          {D::Consignatario, 28, 90}, {D::Inspecao, 29, 47, Q::ComDados}, {D::NomeEmpresa, 29, 103, Q::ComDados},
          {D::TransportePrefixado, 30, 39, Q::ComDados}, {D::Transporte, 30, 27, Q::SemDados},
          {D::DestinoDiversos, 30, 87}, {D::Destino, 30, 87}, {D::HoraLacre, 31, 38}, {D::NumeroLacre, 31, 89}, {D::Vias, 32, 78},
          {D::Local, 35, 28}, {D::DiaEmissao, 35, 73}, {D::MesEmissao, 35, 96}, {D::AnoEmissao, 35, 121}},
         {}},
    };
    return t;
}

// An unknown name does not fail: it gets the first block, the general certificate, so a misspelt
// name prints at that block's positions.
const BlocoTotais& BlocoTotaisDe(const QString& nome) {
    for (const auto& b : TabelaBlocosTotais())
        if (b.nome == nome) return b;
    return TabelaBlocosTotais().front();
}

QString InspecaoPlanta(const QString& planta) {
    // The plants' federal inspection numbers; an installation may set its own.
    static const std::pair<const char*, const char*> padroes[] = {{"Vintrel", "1865"}, {"Ermivo", "2431"}, {"Nestravo", "3378"}};
    QString padrao;
    for (const auto& [p, n] : padroes)
        if (planta == QLatin1String(p)) padrao = QString::fromLatin1(n);
    // The stored setting wins over the built-in number, and each plant has its own key. A plant
    // with neither gives an empty text.
    return QSettings().value(QStringLiteral("CertificadoInspecao/%1/InspecaoPlanta").arg(planta), padrao).toString();
}

QString MarcaCertificado() { return QSettings().value(QStringLiteral("CertificadoInspecao/Marca"), QStringLiteral("VINTREL")).toString(); }

namespace {

// Turns one value of the block into the text to print. The plant comes from the block and all else
// from the collected data or the settings, so the same value can read differently on two
// stationeries.
QString texto(DadoTotais dado, const BlocoTotais& b, const DadosTotais& d) {
    using D = DadoTotais;
    const QString inspecao = QStringLiteral("S.I.F. ") + InspecaoPlanta(b.planta);
    const QString origem = d.estabelecimentoOrigem + QStringLiteral("- S.I.F ") + d.sif;
    switch (dado) {
        case D::Notas: return d.notas;
        case D::Serie: return d.serie;
        // Aligned on the right in a fixed width, 15 here and 10 for the quantity, so that the last
        // digit falls in the same column whatever the size of the number.
        case D::Peso: return Rotinas::AlinhaDireita(rtl::FormatFloat(QStringLiteral(",0.000"), d.totalPeso), 15);
        case D::Quantidade: return Rotinas::AlinhaDireita(rtl::FormatFloat(QStringLiteral(",0.00"), d.totalQuantidade), 10);
        case D::Temperatura: return d.temperatura;
        case D::PontoEmbarque: return d.pontoEmbarque;
        case D::Remetente: return d.remetente;
        case D::Embarcador: return d.embarcador;
        case D::Origem: return origem;
        // What the user typed replaces the whole origin, S.I.F. number included; the composed text
        // is used only when the field is empty.
        case D::OrigemDigitada: return d.estabelecimentoDigitado.isEmpty() ? origem : d.estabelecimentoDigitado;
        case D::CidadeEmpresa: return d.cidadeEmpresa;
        case D::NomeEmpresa: return d.nomeEmpresa;
        case D::Marca: return MarcaCertificado();
        case D::MarcaInspecao: return b.planta.toUpper() + QStringLiteral(" - S.I.F.: ") + InspecaoPlanta(b.planta);
        case D::ConsignatarioDiversos:
        case D::DestinoDiversos: return QStringLiteral("DIVERSOS");
        case D::Consignatario: return d.consignatario;
        case D::Inspecao: return inspecao;
        case D::InspecaoEmpresa: return inspecao + QLatin1Char(' ') + d.nomeEmpresa;
        case D::TransportePrefixado: return QStringLiteral("Rodoviário - ") + d.transporte;
        case D::Transporte: return d.transporte;
        case D::Destino: return d.destino;
        case D::HoraLacre: return d.horaLacre;
        case D::NumeroLacre: return d.numeroLacre;
        // Two digits at least: 3 copies print as 03.
        case D::Vias: return rtl::FormatFloat(QStringLiteral("00"), d.vias);
        // The fixed width keeps the comma in place before the date: printed at column 68, a city
        // of up to 24 characters fills columns 68 to 91 and the comma falls on 92.
        case D::Local: return Rotinas::AlinhaDireita(d.cidade, 24) + QLatin1Char(',');
        case D::Dia: return d.hoje.toString(QStringLiteral("dd"));
        case D::Mes: return velmo::RetornaNomeMes(d.hoje.month());
        case D::Ano: return d.hoje.toString(QStringLiteral("yyyy"));
        case D::DiaEmissao: return d.emissao.toString(QStringLiteral("dd"));
        // A summary without DATA_EMISSAO leaves this date invalid. Day and year then format to
        // empty text by themselves, but the month would be 0, so it is tested before the name is
        // looked up.
        case D::MesEmissao: return d.emissao.isValid() ? velmo::RetornaNomeMes(d.emissao.month()) : QString();
        case D::AnoEmissao: return d.emissao.toString(QStringLiteral("yyyy"));
    }
    return {};
}

// These values print in the normal font and the rest of the block in the condensed one, so their
// columns in the table are chosen for wider characters.
bool lugarOuData(DadoTotais d) {
    using D = DadoTotais;
    return d == D::Local || d == D::Dia || d == D::Mes || d == D::Ano || d == D::DiaEmissao || d == D::MesEmissao || d == D::AnoEmissao;
}

}  // namespace

// Prints the positions in table order. Conditions are tested per position, so the table can give
// one spot two entries with opposite conditions and only one of them is printed.
void ImprimeBlocoTotais(DotMatrixPrinter& p, const BlocoTotais& bloco, bool layoutC, bool imprimeDados, const DadosTotais& d) {
    // The "or" binds before the "?": the first list is used for METODO_C and also for a block that
    // has no second list.
    const auto& posicoes = layoutC || bloco.layoutO.empty() ? bloco.layoutC : bloco.layoutO;
    for (const PosicaoTotais& pos : posicoes) {
        if (pos.quando == QuandoImprime::ComDados && !imprimeDados) continue;
        if (pos.quando == QuandoImprime::SemDados && imprimeDados) continue;
        // The fixed "DIVERSOS" entries are for mixed notes only; the plain consignee and
        // destination entries are not held back by this test.
        if ((pos.dado == DadoTotais::ConsignatarioDiversos || pos.dado == DadoTotais::DestinoDiversos) && !d.diversos) continue;
        p.ImpF(pos.linha, pos.coluna, texto(pos.dado, bloco, d), lugarOuData(pos.dado) ? Fonte::normal : Fonte::comp17);
    }
}

}  // namespace invoicing
