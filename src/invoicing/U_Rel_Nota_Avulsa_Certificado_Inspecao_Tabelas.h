#pragma once
// The certificate and guide screen's data: the page each configured routine expects, and the
// totals block of each stationery as a table of positions.
#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

#include "platform/print/DotMatrixPrinter.h"

namespace invoicing {

// A page; 0 keeps what the print object already has.
struct GeometriaPagina {
    QStringList rotinas;
    int linhas = 0, colunas = 0, linhasPorPolegada = 0, caracteresPorPolegada = 0;
    // The guides that check first whether the note's products are edible; `comestivel` is the
    // page of an all-edible note, when it differs.
    bool verificaComestivel = false;
    const GeometriaPagina* comestivel = nullptr;
};

const std::vector<GeometriaPagina>& TabelaGeometriaGuia();
const std::vector<GeometriaPagina>& TabelaGeometriaCertificado();
// The row of a configured name (exact, letter case included); null for any other name.
const GeometriaPagina* GeometriaGuia(const QString& rotina);
const GeometriaPagina* GeometriaCertificado(const QString& rotina);
void AplicaGeometria(platform::print::DotMatrixPrinter& p, const GeometriaPagina& g);

// What a totals block prints.
enum class DadoTotais {
    Notas, Serie, Peso, Quantidade, Temperatura, PontoEmbarque, Remetente, Embarcador,
    Origem,            // the summary's origin establishment, "- S.I.F " and the typed SIF
    OrigemDigitada,    // the typed origin establishment when there is one, else as Origem
    CidadeEmpresa, NomeEmpresa,
    Marca,             // the brand setting ("VINTREL")
    MarcaInspecao,     // the plant's name, " - S.I.F.: " and its inspection number
    ConsignatarioDiversos, Consignatario,  // "DIVERSOS" only when it applies; the consignee
    Inspecao,          // "S.I.F. " and the plant's inspection number
    InspecaoEmpresa,   // the same, a blank and the company name
    TransportePrefixado, Transporte,
    DestinoDiversos, Destino,
    HoraLacre, NumeroLacre, Vias, Local,
    Dia, Mes, Ano,                    // today
    DiaEmissao, MesEmissao, AnoEmissao,  // the note's issue date
};
// [1] only when the company prints its data on the certificate, [not 1] only otherwise.
enum class QuandoImprime { Sempre, ComDados, SemDados };

struct PosicaoTotais {
    DadoTotais dado;
    int linha, coluna;
    QuandoImprime quando = QuandoImprime::Sempre;
};

struct BlocoTotais {
    QString nome;
    QString planta;  // the plant whose inspection number and name the block prints
    std::vector<PosicaoTotais> layoutC, layoutO;  // no layout O: one layout for both
};

const std::vector<BlocoTotais>& TabelaBlocosTotais();
const BlocoTotais& BlocoTotaisDe(const QString& nome);

// The values of one page's block.
struct DadosTotais {
    QString notas, serie, temperatura, pontoEmbarque, remetente, embarcador, estabelecimentoOrigem, estabelecimentoDigitado, sif;
    QString cidadeEmpresa, nomeEmpresa, consignatario, destino, transporte, horaLacre, numeroLacre, cidade;
    double totalPeso = 0, totalQuantidade = 0;
    bool diversos = false;
    int vias = 0;
    QDate hoje, emissao;
};

// The plant's inspection number and the brand, settings with the layouts' defaults.
QString InspecaoPlanta(const QString& planta);
QString MarcaCertificado();

// Writes the block in its row order: condensed, the place and the date in the normal pitch.
void ImprimeBlocoTotais(platform::print::DotMatrixPrinter& p, const BlocoTotais& bloco, bool layoutC, bool imprimeDados,
                        const DadosTotais& d);

}  // namespace invoicing
