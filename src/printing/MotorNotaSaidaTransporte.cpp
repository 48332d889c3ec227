// The carried-pages strategy of the engine: a body that runs over as many sheets as it needs,
// its running total carried from sheet to sheet.
#include <algorithm>

#include "frame/Rotinas.h"
#include "frame/U_VELMO_Texto.h"
#include "invoicing/U_Nota_Faturada.h"
#include "invoicing/U_Nota_Faturada_SQL.h"
#include "platform/db/Database.h"
#include "platform/print/DotMatrixPrinter.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Text.h"
#include "printing/MotorNotaSaida.h"
#include "printing/MotorNotaSaidaEstado.h"

namespace printing {

using platform::db::Field;
using platform::db::Query;

bool MotorNotaSaida::transporta() const { return layout_.estrategia == Estrategia::PaginasTransportadas; }

// Only the per-unit body reads through this choice; imprimeCorpoTransportado() goes straight to
// the query of fonte_ and replaces its text.
Query* MotorNotaSaida::itens() const {
    if (layout_.fonteItens == FonteItens::ItemPedido) return tela_->Q_Item_Pedido;
    return layout_.fonteItens == FonteItens::ItemNotaDastrova ? tela_->Q_Item_Nota_Dastrova : fonte_->Itens();
}

// Leaves linhaCorrente on the line where the caller prints its row, turning the sheet first when
// needed. Without verificaAntes the row is counted first: with linhasPorFolha 20, the 21st row
// makes 21 > 20 and the carried total takes its line. With verificaAntes a full sheet is noticed
// before the cursor advances.
void MotorNotaSaida::proximaLinhaCorpo() {
    const Transporte& t = layout_.transporte;
    if (!t.verificaAntes) {
        ++e_->linhaCorrente;
        ++e_->linhasFolha;
        if (e_->linhasFolha > t.linhasPorFolha) transportaFolha();
    } else {
        // The brought-forward line is not counted in linhasFolha, so once one has printed, a sheet
        // holds a row less: 20 on the first, 19 afterwards. A body estimated to fit one sheet is
        // not broken.
        if (e_->linhasFolha >= t.linhasPorFolha - (e_->trazido ? 1 : 0) && e_->linhasEstimadas > t.linhasPorFolha)
            transportaFolha();
        ++e_->linhaCorrente;
        // A zero or negative total leaves the line pending, and a later row prints it once the
        // total is above zero.
        if (e_->transportePendente && e_->transportado > rtl::Decimal(0)) {
            imprime(e_->linhaCorrente, t.colunaDe ? t.colunaDe : t.coluna,
                    t.deTransporte + rtl::FormatFloat(t.mascaraDe.isEmpty() ? t.mascara : t.mascaraDe, e_->transportado), 0);
            e_->trazido = true;
            e_->transportePendente = false;
            ++e_->linhaCorrente;
        }
        ++e_->linhasFolha;
    }
    ++e_->linhasCorpo;
    e_->ultimaLinhaCorpo = e_->linhaCorrente;
}

// Closes the sheet with the carried total and opens the next; transportado itself does not change.
// The total and the foot fields must print before Novapagina(), and folha already holds the new
// number when the header prints.
void MotorNotaSaida::transportaFolha() {
    const Transporte& t = layout_.transporte;
    const QString total = rtl::FormatFloat(t.mascara, e_->transportado);
    if (t.verificaAntes || t.porUnidades) {
        // One line below the last row; the brought-forward line waits for the next row.
        e_->transportePendente = true;
        ++e_->linhaCorrente;
    }
    imprime(e_->linhaCorrente, t.coluna, t.aTransportar + total, 0);
    imprimeCampos(t.peDeFolha, false);
    imp_->Novapagina();
    ++e_->folha;
    if (!t.cabecalho.empty()) {
        imprimeCampos(t.cabecalho, false);
        e_->linhaCorrente = layout_.primeiraLinhaCorpo;
        e_->linhasFolha = 0;
    } else {
        for (const Bloco& b : layout_.blocos)
            if (b.id == t.blocoCabecalho) executaBloco(b);
    }
    if (t.verificaAntes || t.porUnidades) return;
    ++e_->linhaCorrente;
    imprime(e_->linhaCorrente, t.colunaDe ? t.colunaDe : t.coluna,
            t.deTransporte + rtl::FormatFloat(t.mascaraDe.isEmpty() ? t.mascara : t.mascaraDe, e_->transportado), 0);
    // The row that caused the break is not counted again, so linhasAposTransporte has to include
    // it. With 20 rows per sheet and a value of 2, 18 more rows fit before the next break.
    e_->linhasFolha = t.linhasAposTransporte;
    ++e_->linhaCorrente;
}

void MotorNotaSaida::imprimeCorpoTransportado() {
    Query* it = fonte_->Itens();
    it->Close();
    it->ClearSql();
    it->SetSql(QString::fromUtf8(invoicing::Q_Item_Nota_Frig_SQL));
    it->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))
        .setValue(fonte_->Notas()->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
    it->Open();
    const Transporte& t = layout_.transporte;
    const int porFolha = std::max(1, t.linhasPorFolha);
    e_->linhasEstimadas = it->RecordCount();
    auto ignorada = [&] {
        return !t.descricaoIgnorada.isEmpty() &&
               it->FieldByName(QStringLiteral("DESCRICAO")).AsString() == t.descricaoIgnorada;
    };
    if (!t.descricaoIgnorada.isEmpty())
        for (it->First(); !it->Eof(); it->Next())
            if (ignorada()) --e_->linhasEstimadas;
    // Rounded up, with at least one sheet for a note without rows; porFolha is held at 1 or more
    // so that the division is valid.
    e_->folhas = std::max(1, (e_->linhasEstimadas + porFolha - 1) / porFolha);
    // The first sheet takes porFolha rows, the later ones one less for their brought-forward line.
    // For 40 rows at 20 a sheet, 20 lie beyond the first and (20 + 18) / 19 = 2, so 3 sheets where
    // the plain division gives 2.
    if (t.primeiraFolhaCheia) {
        const int alem = e_->linhasEstimadas - porFolha, porSeguinte = std::max(1, porFolha - 1);
        e_->folhas = alem <= 0 ? 1 : 1 + (alem + porSeguinte - 1) / porSeguinte;
    }
    e_->folha = 1;
    e_->transportePendente = e_->trazido = false;
    for (it->First(); !it->Eof(); it->Next()) {
        if (ignorada()) continue;
        Field& observacao = it->FieldByName(QStringLiteral("OBSERVACAO_CORPO"));
        if (t.primeiraFolhaCheia && it->FieldByName(QStringLiteral("CODIGO_PRODUTO")).IsNull() && !observacao.IsNull()) {
            // One row, however many lines: each piece before a carriage return takes its line, the
            // last stays on the row's line.
            proximaLinhaCorpo();
            const int inicio = e_->linhaCorrente;
            ImprimeTextoCorpoQuelmar(observacao.AsString(), layout_.colunaTextoLinha);
            // proximaLinhaCorpo() advances before a row prints, so the cursor must rest on the
            // last used line, and never above the row's first.
            e_->linhaCorrente = std::max(inicio, e_->linhaCorrente - 1);
            e_->ultimaLinhaCorpo = e_->linhaCorrente;
            imprimeCampos(layout_.camposLinhaTexto, false);
        } else if (it->FieldByName(QStringLiteral("CODIGO_PRODUTO")).IsNull() && !observacao.IsNull()) {
            // An observation row: each line of its text is a row; its value goes on the last.
            QString texto = Rotinas::RemoveAcentos(observacao.AsString());
            // Line feeds are removed first so that a CR LF pair splits once and not into an extra
            // empty row.
            QStringList partes = texto.remove(QLatin1Char('\n')).split(QLatin1Char('\r'));
            // A text ending in a line break leaves nothing to print after it.
            if (layout_.transporte.verificaAntes && partes.size() > 1 && partes.last().isEmpty()) partes.removeLast();
            // Each line break makes the body a row longer than estimated.
            e_->linhasEstimadas += int(partes.size()) - 1;
            // The estimate has to grow before this loop, since proximaLinhaCorpo() reads it to
            // decide whether the body may break.
            for (const QString& parte : partes) {
                proximaLinhaCorpo();
                imprime(e_->linhaCorrente, layout_.colunaTextoLinha, parte, 0);
            }
            imprimeCampos(layout_.camposLinhaTexto, false);
        } else {
            proximaLinhaCorpo();
            const bool produto = !it->FieldByName(QStringLiteral("CODIGO_PRODUTO")).IsNull();
            imprimeCampos(produto ? layout_.camposItem : layout_.camposOutraLinha, false);
        }
        // Added after the row is printed, so a break this row causes carries only the rows before
        // it. An observation split over two sheets adds its value after its last line.
        e_->transportado += it->FieldByName(QStringLiteral("TOTAL_ITEM")).AsDecimal();
        ++e_->linhasItens;
    }
    // The item query stays on its last row: the freight type and the species read it.
    if (it->RecordCount() > 0) it->Last();
}

// Rows here use different amounts of the sheet: TIPO 1 counts one unit, the others the units set
// in the layout, and the break is tested after the row. Only TIPO 1 adds to the running total.
void MotorNotaSaida::imprimeCorpoUnidades() {
    const Transporte& t = layout_.transporte;
    Query* it = itens();
    it->Close();
    it->ParamByName(QStringLiteral("SEQ_NOTA"))
        .setValue(fonte_->Notas()->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
    it->Open();
    const int linhas = it->RecordCount();
    const int porFolha = std::max(1, t.linhasPorFolha);
    const int paginas = (linhas + porFolha - 1) / porFolha;
    int restantes = paginas;
    e_->folhas = std::max(1, paginas);
    e_->folha = 1;
    e_->transportePendente = e_->trazido = false;
    int i = 0;
    for (it->First(); !it->Eof(); it->Next(), ++i) {
        ++e_->linhaCorrente;
        // A negative total also comes forward here, unlike in proximaLinhaCorpo().
        if (e_->transportePendente && e_->transportado != rtl::Decimal(0)) {
            imprime(e_->linhaCorrente, t.colunaDe ? t.colunaDe : t.coluna,
                    t.deTransporte + rtl::FormatFloat(t.mascaraDe.isEmpty() ? t.mascara : t.mascaraDe, e_->transportado), 0);
            e_->trazido = true;
            e_->transportePendente = false;
            ++e_->linhaCorrente;
        }
        ++e_->linhasFolha;
        switch (int(it->FieldByName(QStringLiteral("TIPO")).AsInteger())) {
            case 1:
                imprimeCampos(layout_.camposItem, false);
                e_->transportado += it->FieldByName(QStringLiteral("VALOR_TOTAL_PRODUTO")).AsDecimal();
                break;
            case 2:
                imprimeCampos(layout_.camposOutraLinha, false);
                // The row has already counted as one unit, so only the rest is added: with
                // unidadesDesconto 3, 2 more.
                e_->linhasFolha += t.unidadesDesconto - 1;
                break;
            default:
                imprime(e_->linhaCorrente, layout_.colunaTextoLinha,
                        velmo::TextoEmUmaLinha(it->FieldByName(QStringLiteral("OBSERVACAO")).AsString()), 0);
                e_->linhasFolha += t.unidadesObservacao - 1;
                // Leaves an empty line below the observation, and ultimaLinhaCorpo then points to
                // it.
                ++e_->linhaCorrente;
                break;
        }
        ++e_->linhasCorpo;
        ++e_->linhasItens;
        e_->ultimaLinhaCorpo = e_->linhaCorrente;
        // Rows counting more than one unit can fill more sheets than the rows make: a row
        // that follows a full sheet always goes on a new one, never into the blocks below.
        const bool seguem = i + 1 < linhas;
        if (e_->linhasFolha < porFolha - (e_->trazido ? 1 : 0) || !(paginas > 1 || seguem)) continue;
        if (restantes != 0 || seguem) {
            transportaFolha();
            --restantes;
        } else {
            // The last row filled the sheet and the planned breaks are used up: the carried total
            // goes below it and the sheet is not turned.
            e_->transportePendente = true;
            ++e_->linhaCorrente;
            imprime(e_->linhaCorrente, t.coluna, t.aTransportar + rtl::FormatFloat(t.mascara, e_->transportado), 0);
        }
    }
}

void MotorNotaSaida::imprimeObservacoesTransportadas(const Bloco& b) {
    // Every slice of every observation, each a row of its sheet.
    abreObservacoes();
    Query* o = tela_->Q_Observacao;
    for (o->First(); !o->Eof(); o->Next()) {
        QString resto = velmo::TextoEmUmaLinha(o->FieldByName(QStringLiteral("OBSERVACAO")).AsString());
        // b.largura must be above zero, or resto never gets shorter. A text of 100 characters at a
        // width of 40 takes three rows, of 40, 40 and 20; a remainder of blanks takes none.
        while (!resto.trimmed().isEmpty()) {
            proximaLinhaCorpo();
            imprime(e_->linhaCorrente, b.coluna, rtl::Copy(resto, 1, b.largura), b.fonte);
            resto.remove(0, b.largura);
        }
    }
}

}  // namespace printing
