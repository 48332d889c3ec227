// The fixed-capacity strategy of the engine: every sheet holds the same number of rows below its
// brought-forward line, and the header and the foot print on every sheet; with its blocks (the
// bill by slots, the public-body discount or reduced-base lines, the classification list), values
// and conditions.
#include <algorithm>

#include "frame/Rotinas.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_Texto.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/print/DotMatrixPrinter.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Text.h"
#include "printing/MotorNotaSaida.h"
#include "printing/MotorNotaSaidaEstado.h"
#include "printing/MotorNotaSaida_SQL.h"

namespace printing {

using platform::db::Field;
using platform::db::Query;
using platform::db::Sql;

// Prints a note whose sheets each hold a fixed number of body rows, and answers the blocks, values
// and conditions that go with it. The sheet count is worked out before the first row prints, so a
// marker on sheet one can already show the total. The body loop then walks the item query, keeps a
// running total in the shared state and breaks the sheet when it is full. Blocks and fields read
// that state (current line, sheet, total), so they depend on where the loop stands when they run.
// The count and the loop must apply the same capacity rule, or the printed total of sheets is
// wrong.
int FolhasCapacidade(int linhas, int porFolha, bool continuadaQueContinua) {
    if (linhas <= 0) return 0;
    porFolha = std::max(1, porFolha);
    // Without the shorter middle sheets this is a plain division rounded up. One row per sheet
    // goes this way too, as a middle sheet would then hold zero rows and the division below would
    // be by zero.
    if (!continuadaQueContinua || porFolha == 1) return (linhas + porFolha - 1) / porFolha;
    // The first and the last sheet hold the full count; the ones between a row less.
    if (linhas <= 2 * porFolha) return linhas <= porFolha ? 1 : 2;
    const int meio = porFolha - 1;
    // With 10 rows a sheet, 25 rows leave 5 after two full sheets: (5 + 9 - 1) / 9 = 1 middle
    // sheet, 3 in all. With 30 rows, (10 + 8) / 9 = 2 gives 4.
    return 2 + (linhas - 2 * porFolha + meio - 1) / meio;
}

namespace {

QString texto(Query* q, const char* coluna) { return q->FieldByName(QLatin1String(coluna)).AsString(); }

}  // namespace

// Moves to the line of the next row, and first prints the brought-forward line there when one is
// due and the total is above zero. The row then goes one line lower. The brought-forward line
// moves linhaCorrente but does not count in linhasFolha, which counts rows alone.
void MotorNotaSaida::proximaLinhaComTrazido(const std::vector<Campo>& deTransporte) {
    ++e_->linhaCorrente;
    if (e_->transportePendente && e_->transportado > rtl::Decimal(0)) {
        imprimeCampos(deTransporte, false);
        e_->transportePendente = false;
        e_->trazido = true;
        ++e_->linhaCorrente;
    }
    ++e_->linhasFolha;
}

// Walks the items once and prints them sheet by sheet. The loop itself prints the foot of a sheet
// that is followed by another and the header of the sheet that follows; the first header and the
// last foot are not printed here.
void MotorNotaSaida::imprimeCorpoCapacidade() {
    const CapacidadeFixa& c = layout_.capacidade;
    const int porFolha = std::max(1, c.linhasPorFolha);
    abreItens();
    Query* it = fonte_->Itens();
    const int total = it->RecordCount();
    e_->folhas = FolhasCapacidade(total, porFolha, c.continuadaQueContinua);
    e_->folha = 1;
    e_->linhasFolha = 0;
    e_->transportado = rtl::Decimal(0);
    e_->transportePendente = e_->trazido = false;
    e_->linhaCorrente = c.linhaAntesCorpo;
    int capacidade = porFolha, i = 0;
    // Runs each block of the layout that has this id, in layout order; an id that matches none
    // prints nothing.
    auto blocoDe = [this](const QString& id) {
        for (const Bloco& b : layout_.blocos)
            if (b.id == id) executaBloco(b);
    };
    for (it->First(); !it->Eof(); it->Next(), ++i) {
        proximaLinhaComTrazido(c.deTransporte);
        // The order of the tests decides: a row with a product code prints as an item even if it
        // also has a body text, and TIPO is looked at only when both are null.
        if (!it->FieldByName(QStringLiteral("CODIGO_PRODUTO")).IsNull())
            imprimeCampos(layout_.camposItem, false);
        else if (!it->FieldByName(QStringLiteral("OBSERVACAO_CORPO")).IsNull())
            imprimeCampos(layout_.camposLinhaTexto, false);
        else if (it->FieldByName(QStringLiteral("TIPO")).AsInteger() == 3)
            imprimeCampos(layout_.camposSelo, false);
        else
            imprimeCampos(layout_.camposOutraLinha, false);
        // Every row takes its line, printed or not, and adds its value.
        e_->transportado += it->FieldByName(QStringLiteral("TOTAL_ITEM")).AsDecimal();
        ++e_->linhasItens;
        ++e_->linhasCorpo;
        e_->ultimaLinhaCorpo = e_->linhaCorrente;
        // No break after the last row, so a body that fills its sheet exactly does not open an
        // empty one. With 25 rows and 10 a sheet, continued sheets being shorter, the breaks come
        // after rows 10 and 19 and the last 6 rows end on sheet 3, as FolhasCapacidade counted.
        if (i + 1 >= total || e_->linhasFolha < capacidade) continue;
        e_->transportePendente = true;
        ++e_->linhaCorrente;
        // The carried amount goes on the line below the last row. Nothing is added to the total
        // until the next sheet's brought-forward line has had its turn, so both lines show the
        // same amount.
        imprimeCampos(c.aTransportar, false);
        imprimeCampos(c.quebra, false);
        blocoDe(c.blocoRodape);
        imp_->Novapagina();
        // Counted before the header block runs, so that a sheet marker in the header shows the new
        // sheet.
        ++e_->folha;
        blocoDe(c.blocoCabecalho);
        // Set after the header, whose blocks may move the current line.
        e_->linhaCorrente = c.linhaAntesCorpo;
        e_->linhasFolha = 0;
        const int restantes = total - (i + 1);
        // A sheet gives up a row only if yet another sheet follows it: with 10 a sheet, 15 rows
        // left make this one hold 9, while 10 or fewer left keep the full 10.
        capacidade = c.continuadaQueContinua && restantes > porFolha ? porFolha - 1 : porFolha;
    }
    // The item query stays on its last row: the freight type reads it.
    if (total > 0) it->Last();
}

// Runs the block types that belong to this strategy; another type falls to the default and prints
// nothing.
void MotorNotaSaida::executaBlocoCapacidade(const Bloco& b) {
    Query* n = fonte_->Notas();
    const QVariant sequencial = n->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value();
    switch (b.tipo) {
        case TipoBloco::TitulosPorLinha: {
            Query* f = abreFatura();
            const std::size_t porLinha = std::max<std::size_t>(1, b.posicoes.size());
            std::size_t i = 0;
            for (f->First(); !f->Eof(); f->Next(), ++i) {
                const PosicaoTitulo& p = b.posicoes[i % porLinha];
                const int linha = b.linha + int(i / porLinha);
                Field& vencimento = f->FieldByName(QStringLiteral("DATA_VENCIMENTO"));
                // A title without a due date still prints its value and keeps its position.
                if (!vencimento.IsNull()) imprime(linha, p.vencimento, rtl::DateToStr(vencimento.AsDate()), b.fonte);
                imprime(linha, p.valor,
                        Rotinas::AlinhaDireita(
                            rtl::FormatFloat(QStringLiteral("###,###,##0.00"), f->FieldByName(QStringLiteral("VALOR")).AsDecimal()),
                            b.largura),
                        b.fonte);
            }
            break;
        }
        case TipoBloco::BaseReduzida: {
            e_->linhaCorrente = b.linha;
            if (n->FieldByName(QStringLiteral("VENDA_ORGAO_PUBLICO")).AsInteger() != 0) {
                Sql v(sqlProprio(Icms_Orgao_Publico_SQL));
                // Stored before the fields print, because the value "icms_orgao_publico" reads it
                // from the state. A discount of zero prints none of them.
                e_->icmsOrgaoPublico = v.Bind("sequencial_nota_saida", sequencial).Open().FieldByName(QStringLiteral("VALOR_ICMS")).AsDecimal();
                if (e_->icmsOrgaoPublico > rtl::Decimal(0)) imprimeCampos(b.campos, false);
            } else {
                // The first line at the first pair of columns; every later one at the second pair.
                Sql r(sqlProprio(Base_Reduzida_SQL));
                Query& q = r.Bind("sequencial_nota_saida", sequencial).Open();
                for (bool primeira = true; !q.Eof(); q.Next(), primeira = false) {
                    // Columns go in pairs, text then base: 0 and 1 for the first row, 2 and 3
                    // afterwards, so two rows need four columns in the layout.
                    const std::size_t k = primeira ? 0 : 2;
                    imprime(b.linha, b.colunas[k], texto(&q, "OBSERVACAO"), b.fonte);
                    imprime(b.linha, b.colunas[k + 1],
                            invoicing::RetRec(rtl::FormatFloat(QStringLiteral("###,###,##0.00"),
                                                               q.FieldByName(QStringLiteral("BASE_CALCULO")).AsDecimal()),
                                              10),
                            b.fonte);
                }
            }
            // The current line ends one below the block whether or not anything printed.
            ++e_->linhaCorrente;
            break;
        }
        case TipoBloco::ListaClassificacao: {
            const auto& pares = paresNcm();
            const int porLinha = std::max(1, int(b.colunas.size()));
            const int base = (b.linha > 0 ? b.linha : e_->linhaCorrente) + (e_->folhas > 1 ? 1 : 0);
            // A limit of zero lists all the pairs.
            for (int i = 0; i < int(pares.size()) && (b.limite == 0 || i < b.limite); ++i)
                imprime(base + i / porLinha, b.colunas[std::size_t(i % porLinha)],
                        pares[std::size_t(i)].first + QLatin1Char('-') + pares[std::size_t(i)].second, b.fonte);
            break;
        }
        default: break;
    }
}

// Gives the text of a named value. False means the name is not one of these and leaves t as it
// was. Item values come from the row the item query stands on, which after the body is the last
// one.
bool MotorNotaSaida::valorCapacidade(const QString& nome, const Campo& c, QString& t) {
    Query* n = fonte_->Notas();
    Query* it = fonte_->Itens();
    if (nome == QLatin1String("transportado")) {
        t = rtl::FormatFloat(c.mascara, e_->transportado);
    } else if (nome == QLatin1String("descricao_quantidade")) {
        t = rtl::Copy(texto(it, "DESCRICAO"), 1, 20) + QStringLiteral(" - ") +
            rtl::FormatFloat(QStringLiteral("00#.###"), it->FieldByName(QStringLiteral("QUANTIDADE")).AsDecimal());
    } else if (nome == QLatin1String("observacao_corpo_linha")) {
        t = velmo::TextoEmUmaLinha(texto(it, "OBSERVACAO_CORPO"));
    } else if (nome == QLatin1String("hora_servidor")) {
        t = velmo::RetornaDataServidor().time().toString(QStringLiteral("hh:mm:ss"));
    } else if (nome == QLatin1String("vendedor")) {
        t = QStringLiteral("Vendedor: ") + rtl::Copy(texto(n, "NOME_FANTASIA_REPRESENTANTE"), 1, 30) + texto(n, "FONE_REPRESENTANTE");
    } else if (nome == QLatin1String("marcador_folha") || nome == QLatin1String("marcador_final")) {
        // On sheet 2 of 3, "marcador_folha" gives "02 / 03" and "marcador_final" gives "03 / 03"
        // whatever the sheet.
        const QString folhas = rtl::FormatFloat(QStringLiteral("00"), (long long)e_->folhas);
        t = (nome == QLatin1String("marcador_final") ? folhas : rtl::FormatFloat(QStringLiteral("00"), (long long)e_->folha)) +
            QStringLiteral(" / ") + folhas;
    } else if (nome == QLatin1String("identidade_caltrevo")) {
        // The form's boxes take the foreign document so on the first page only.
        if (texto(n, "TIPO_PESSOA") == QLatin1String("E"))
            t = e_->folha == 1 ? QStringLiteral("00.000.000/0000-0        0") : QStringLiteral("00.000.000/0000-00");
        else
            t = valorNomeado(QStringLiteral("identidade_fiscal"), c);
    } else if (nome == QLatin1String("icms_orgao_publico")) {
        t = rtl::FormatFloat(c.mascara, e_->icmsOrgaoPublico);
    } else {
        return false;
    }
    return true;
}

// Answers a named condition in r; false as the return value means an unknown name, not a condition
// that failed, and r is then untouched.
bool MotorNotaSaida::condicaoCapacidade(const QString& nome, bool& r) {
    Query* n = fonte_->Notas();
    Query* it = fonte_->Itens();
    if (nome == QLatin1String("primeira_nota_carga") || nome == QLatin1String("primeira_nota_carga_total")) {
        // The load's first note by loading order carries its seal.
        r = texto(n, "ORDEM_CARREGAMENTO") == texto(n, "MENOR_ORDEM_CARREGAMENTO");
        // The total tested is that of the current item row, not of the note, so the answer can
        // change from row to row.
        if (r && nome == QLatin1String("primeira_nota_carga_total"))
            r = it->FieldByName(QStringLiteral("TOTAL_ITEM")).AsDecimal() > rtl::Decimal(0);
    } else if (nome == QLatin1String("unidade_nao_kg")) {
        r = texto(it, "CODIGO_UNIDADE_MEDIDA") != QLatin1String("KG");
    } else if (nome == QLatin1String("cliente_exterior")) {
        r = texto(n, "TIPO_PESSOA") == QLatin1String("E");
    } else if (nome == QLatin1String("inscricao_transportadora")) {
        Field& f = n->FieldByName(QStringLiteral("INSCRICAO_ESTADUAL_TRANSP"));
        // A registration of "0" counts as none, like a null one.
        r = !f.IsNull() && f.AsString() != QLatin1String("0");
    } else {
        return false;
    }
    return true;
}

}  // namespace printing
