// The carried-pages strategy of the engine: a body that runs over as many sheets as it needs,
// its running total carried from sheet to sheet.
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

void MotorNotaSaida::proximaLinhaCorpo() {
    ++e_->linhaCorrente;
    ++e_->linhasFolha;
    ++e_->linhasCorpo;
    if (e_->linhasFolha > layout_.transporte.linhasPorFolha) transportaFolha();
    e_->ultimaLinhaCorpo = e_->linhaCorrente;
}

void MotorNotaSaida::transportaFolha() {
    const Transporte& t = layout_.transporte;
    const QString total = rtl::FormatFloat(t.mascara, e_->transportado);
    imprime(e_->linhaCorrente, t.coluna, t.aTransportar + total, 0);
    imprimeCampos(t.asteriscos, false);
    imp_->Novapagina();
    for (const Bloco& b : layout_.blocos)
        if (b.id == t.blocoCabecalho) executaBloco(b);
    ++e_->linhaCorrente;
    imprime(e_->linhaCorrente, t.coluna, t.deTransporte + total, 0);
    e_->linhasFolha = t.linhasAposTransporte;
    ++e_->linhaCorrente;
}

void MotorNotaSaida::imprimeCorpoTransportado() {
    Query* it = tela_.Q_Item_Nota;
    it->Close();
    it->ClearSql();
    it->SetSql(QString::fromUtf8(invoicing::Q_Item_Nota_Frig_SQL));
    it->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))
        .setValue(tela_.Q_Imprime_Nota->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
    it->Open();
    for (it->First(); !it->Eof(); it->Next()) {
        Field& observacao = it->FieldByName(QStringLiteral("OBSERVACAO_CORPO"));
        if (it->FieldByName(QStringLiteral("CODIGO_PRODUTO")).IsNull() && !observacao.IsNull()) {
            // An observation row: each line of its text is a row; its value goes on the last.
            QString texto = Rotinas::RemoveAcentos(observacao.AsString());
            const QStringList partes = texto.remove(QLatin1Char('\n')).split(QLatin1Char('\r'));
            for (const QString& parte : partes) {
                proximaLinhaCorpo();
                imprime(e_->linhaCorrente, layout_.colunaTextoLinha, parte, 0);
            }
            imprimeCampos(layout_.camposLinhaTexto, false);
        } else {
            proximaLinhaCorpo();
            const bool produto = !it->FieldByName(QStringLiteral("CODIGO_PRODUTO")).IsNull();
            imprimeCampos(produto ? layout_.camposItem : layout_.camposOutraLinha, false);
            e_->transportado += it->FieldByName(QStringLiteral("TOTAL_ITEM")).AsDecimal();
        }
        ++e_->linhasItens;
    }
    // The item query stays on its last row: the freight type and the species read it.
    if (it->RecordCount() > 0) it->Last();
}

void MotorNotaSaida::imprimeObservacoesTransportadas(const Bloco& b) {
    // Every slice of every observation, each a row of its sheet.
    abreObservacoes();
    Query* o = tela_.Q_Observacao;
    for (o->First(); !o->Eof(); o->Next()) {
        QString resto = velmo::TextoEmUmaLinha(o->FieldByName(QStringLiteral("OBSERVACAO")).AsString());
        while (!resto.trimmed().isEmpty()) {
            proximaLinhaCorpo();
            imprime(e_->linhaCorrente, b.coluna, rtl::Copy(resto, 1, b.largura), b.fonte);
            resto.remove(0, b.largura);
        }
    }
}

}  // namespace printing
