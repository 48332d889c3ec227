// The engine's named blocks of the single-sheet forms with a line budget: the amount in words,
// the title slots, the origin line, the ICMS summary, the fiscal-price list, the NCM grid, the
// driver line and the list of items at the foot; and the call that prints each selected note on
// its company's layout.
#include <algorithm>

#include "frame/Rotinas.h"
#include "frame/U_VELMO_Texto.h"
#include "invoicing/U_Nota_Faturada.h"
#include "invoicing/U_Nota_Faturada_SQL.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Text.h"
#include "printing/MotorNotaSaida.h"
#include "printing/MotorNotaSaidaEstado.h"
#include "printing/MotorNotaSaida_SQL.h"

namespace printing {

using platform::db::Field;
using platform::db::Query;
using platform::db::Sql;

namespace blocosnota {

QString coluna(Query* q, const char* nome) { return q->FieldByName(QLatin1String(nome)).AsString(); }

Field* campoAtivo(Query* q, const char* nome) { return q && q->Active() ? q->FindField(QLatin1String(nome)) : nullptr; }

const QString kMoeda = QStringLiteral("###,###,##0.00");

}  // namespace blocosnota

bool MotorNotaSaida::suframaValida() {
    // The note's SUFRAMA registration flag: the category validates it, the customer has one, and
    // the note was issued on or before its last valid day.
    return !condicao(QStringLiteral("destaca_aliquota"));
}

bool MotorNotaSaida::condicaoNomeada(const QString& nome, bool& resultado) {
    using blocosnota::campoAtivo;
    if (nome == QLatin1String("quantidade_nao_zero")) {
        Field* f = campoAtivo(fonte_->Itens(), "QUANTIDADE");
        resultado = f && !f->IsNull() && f->AsDecimal() != rtl::Decimal(0);
        return true;
    }
    if (nome == QLatin1String("sem_unidade_faturamento") || nome == QLatin1String("com_unidade_faturamento")) {
        Field* f = campoAtivo(fonte_->Itens(), "CODIGO_UNIDADE_MEDIDA_FATURAM");
        const bool sem = !f || f->AsString().trimmed().isEmpty();
        resultado = nome == QLatin1String("sem_unidade_faturamento") ? sem : !sem;
        return true;
    }
    if (nome == QLatin1String("suframa_valida")) {
        resultado = suframaValida();
        return true;
    }
    if (nome == QLatin1String("frete_ms") || nome == QLatin1String("frete_fora_ms")) {
        // The freight line by the state of the note's company.
        Query* n = fonte_->Notas();
        resultado = false;
        if (!(n->FieldByName(QStringLiteral("FRETE")).AsDecimal() > rtl::Decimal(0))) return true;
        Sql u(sqlProprio(Uf_Empresa_Nota_SQL));
        const bool ms = u.Bind("nota_saida", n->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsInteger())
                            .Value()
                            .toString()
                            .trimmed() == QLatin1String("MS");
        resultado = nome == QLatin1String("frete_ms") ? ms : !ms;
        return true;
    }
    return false;
}

void MotorNotaSaida::renumeraTitulos() {
    // Inside the note's transaction: rolled back with a note that is not marked.
    Query* n = fonte_->Notas();
    Sql t(QString::fromUtf8(invoicing::Q_Atualiza_Titulo_SQL));
    t.Bind("nota", (long long)e_->numero)
        .Bind("sequencial_pedido", n->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsInteger())
        .Bind("sequencial_nota_saida", n->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsInteger())
        .Exec();
}

void MotorNotaSaida::executaBlocoNomeado(const Bloco& b) {
    using blocosnota::coluna;
    Query* n = fonte_->Notas();
    const QVariant sequencial = n->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value();
    // The summary and the price list are for taxed customers in the country.
    const bool soTributado = b.tipo == TipoBloco::ResumoIcms || b.tipo == TipoBloco::PautaFiscal;
    if (soTributado && ((!b.todosClientes && suframaValida()) || coluna(n, "UF_CLIENTE").trimmed().isEmpty())) return;

    switch (b.tipo) {
        case TipoBloco::Extenso: {
            tela_->Extenso1.Value = n->FieldByName(QStringLiteral("VALOR_TOTAL")).AsDecimal();
            tela_->extenso = tela_->Extenso1.Text().toUpper();
            e_->linhaExtenso = b.linha;
            for (int i = 0; b.limite == 0 || i < b.limite; ++i) {
                const QString parte = rtl::Copy(tela_->extenso, i * b.largura + 1, b.largura);
                if (parte.isEmpty()) break;
                e_->linhaExtenso = b.linha + i;
                imprime(e_->linhaExtenso, b.coluna, Rotinas::RemoveAcentos(parte), b.fonte);
            }
            break;
        }
        case TipoBloco::Titulos: {
            if (layout_.renumeraTitulos) renumeraTitulos();
            Query* f = abreFatura();
            std::size_t i = 0;
            for (f->First(); !f->Eof() && i < b.posicoes.size(); f->Next(), ++i) {
                const PosicaoTitulo& p = b.posicoes[i];
                if (b.linhaVencimento > 0) {
                    Field& v = f->FieldByName(QStringLiteral("DATA_VENCIMENTO"));
                    imprime(p.linha, p.numero, Rotinas::AlinhaDireita(coluna(f, "NUMERO_TITULO"), b.largura), b.fonte);
                    if (!v.IsNull())
                        imprime(b.linhaVencimento, p.vencimento, Rotinas::AlinhaDireita(rtl::DateToStr(v.AsDate()), b.largura),
                                b.fonte);
                    imprime(b.linhaValor, p.valor,
                            Rotinas::AlinhaDireita(
                                rtl::FormatFloat(blocosnota::kMoeda, f->FieldByName(QStringLiteral("VALOR")).AsDecimal()),
                                b.largura),
                            b.fonte);
                    continue;
                }
                const int linha = b.relativa ? e_->linhaExtenso + p.linha : p.linha;
                Field& vencimento = f->FieldByName(QStringLiteral("DATA_VENCIMENTO"));
                imprime(linha, p.numero, coluna(f, "NUMERO_TITULO"), b.fonte);
                if (!vencimento.IsNull()) imprime(linha, p.vencimento, rtl::DateToStr(vencimento.AsDate()), b.fonte);
                imprime(linha, p.valor,
                        Rotinas::AlinhaDireita(
                            rtl::FormatFloat(blocosnota::kMoeda, f->FieldByName(QStringLiteral("VALOR")).AsDecimal()), 10),
                        b.fonte);
            }
            break;
        }
        case TipoBloco::OrigemMercadoria: {
            // The note's own plant decides, for every note of the call.
            const int empresa = int(n->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger());
            Sql o(sqlProprio(Origem_Mercadoria_SQL));
            Query& r = o.Bind("empresa", empresa).Open();
            if (r.Eof()) break;
            const QString sif = coluna(&r, "SIF").trimmed();
            if (sif.isEmpty()) break;
            QString produtor = coluna(&r, "RAZAO_SOCIAL_EMPRESA");
            for (const Produtor& p : b.produtores)
                if (p.empresa == empresa) produtor = p.nome;
            const QString texto =
                velmo::TextoEmUmaLinha(QStringLiteral("MERCADORIA PRODUZIDA POR ") + produtor + QStringLiteral(" SIF ") + sif);
            if (b.largura == 0) {
                imprime(b.linha, b.coluna, texto, b.fonte);
                break;
            }
            int linha = b.linha;
            for (int i = 0; i < b.limite; ++i) {
                const QString parte = rtl::Copy(texto, i * b.largura + 1, b.largura);
                if (!parte.isEmpty()) imprime(linha++, b.coluna, parte, b.fonte);
            }
            break;
        }
        case TipoBloco::ResumoIcms: {
            if (fonte_->Parametros()->FieldByName(QStringLiteral("PERCENTUAL_BASE")).AsDecimal() != rtl::Decimal(0)) break;
            Query* r = tela_->Q_Resumo;
            r->Close();
            r->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).setValue(sequencial);
            r->Open();
            const int corrente = e_->linhaCorrente;
            e_->linhaBloco = r;
            int linha = b.linha;
            for (r->First(); !r->Eof(); r->Next()) {
                e_->linhaCorrente = ++linha;
                imprimeCampos(b.campos, false);
            }
            e_->linhaBloco = nullptr;
            e_->linhaCorrente = b.deixaCursor ? linha + 1 : b.cursorNaUltima ? linha : corrente;
            break;
        }
        case TipoBloco::PautaFiscal: {
            // Every item's schedule price in one reading; entries fill the block's lines, then the
            // list goes on in the next block to the right.
            Sql p(sqlProprio(Pauta_Fiscal_SQL));
            Query& r = p.Bind("seq_nota", sequencial).Open();
            int linha = b.linha, ultima = b.ultimaLinha, produto = b.coluna, preco = b.colunaPreco, entradas = 0;
            bool rotulo = false;
            for (; !r.Eof(); r.Next()) {
                const rtl::Decimal pauta = r.FieldByName(QStringLiteral("PRECO")).AsDecimal();
                if (!(pauta > r.FieldByName(QStringLiteral("VALOR_UNITARIO")).AsDecimal())) continue;
                ++entradas;
                if (linha >= ultima || entradas > b.limite) continue;
                if (linha++ == b.linha) {
                    if (!rotulo) imprime(b.linha - 1, b.coluna, QStringLiteral("Pauta Fiscal:"), b.fonte);
                    rotulo = true;
                    imprime(b.linha, produto, QStringLiteral("Produto   Valor Pauta"), b.fonte);
                }
                imprime(linha, produto, Rotinas::AlinhaDireita(coluna(&r, "CODIGO_PRODUTO"), 7), b.fonte);
                imprime(linha, preco, Rotinas::AlinhaDireita(rtl::FormatFloat(QStringLiteral("#,###,##0.00"), pauta), 12),
                        b.fonte);
                if (linha + 1 > ultima) {
                    linha = b.linhaRetorno;
                    ultima = b.ultimaLinhaRetorno;
                    produto += b.passo;
                    preco += b.passo;
                }
            }
            break;
        }
        case TipoBloco::GradeNcm: {
            const auto& pares = paresNcm();
            const int porLinha = int(b.colunas.size());
            // A relative list starts on the line below the running line.
            const int base = b.relativa ? e_->linhaCorrente : b.linha;
            for (int i = 0; i < int(pares.size()) && (b.limite == 0 || i < b.limite); ++i)
                imprime(base + 1 + i / porLinha, b.colunas[std::size_t(i % porLinha)],
                        pares[std::size_t(i)].first + QLatin1Char('-') + pares[std::size_t(i)].second, b.fonte);
            break;
        }
        case TipoBloco::Motorista: {
            if (!b.campos.empty()) {
                // The driver's name and document from the driver's row; nothing without one.
                Sql m(sqlProprio(Motorista_Documento_SQL));
                Query& r = m.Bind("sequencial_romaneio", n->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).Value()).Open();
                if (r.Eof()) break;
                e_->linhaBloco = &r;
                imprimeCampos(b.campos, false);
                e_->linhaBloco = nullptr;
                break;
            }
            Sql m(sqlProprio(Motorista_Romaneio_SQL));
            Query& r = m.Bind("sequencial_romaneio", n->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).Value()).Open();
            if (!r.Eof())
                imprime(b.linha, b.coluna, rtl::Copy(QStringLiteral("Motorista: ") + coluna(&r, "NOME_MOTORISTA"), 1, b.largura),
                        b.fonte);
            break;
        }
        case TipoBloco::ObservacaoPedido: {
            Sql o(sqlProprio(Observacao_Pedido_SQL));
            Query& r = o.Bind("sequencial", n->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsInteger()).Open();
            if (r.Eof()) break;
            const QString texto = velmo::TextoEmUmaLinha(Rotinas::RemoveAcentos(coluna(&r, "OBSERVACAO")));
            for (int i = 0; i < b.limite; ++i)
                imprime(b.linha + i, b.coluna, rtl::Copy(texto, i * b.largura + 1, b.largura), b.fonte);
            break;
        }
        case TipoBloco::ListaItens: {
            // One line per body row; rows without a product leave theirs empty.
            Query* it = fonte_->Itens();
            const int corrente = e_->linhaCorrente;
            int linha = b.linha;
            for (it->First(); !it->Eof(); it->Next()) {
                ++linha;
                if (it->FieldByName(QStringLiteral("CODIGO_PRODUTO")).IsNull()) continue;
                e_->linhaCorrente = linha;
                imprimeCampos(b.campos, false);
            }
            if (it->RecordCount() > 0) it->Last();
            e_->linhaCorrente = corrente;
            break;
        }
        default: break;
    }
}

void MotorNotaSaida::executaPorEmpresa() {
    // Each selected note prints on its own company's layout, in the order of the note numbers;
    // one engine per note, so each note is numbered, printed and marked as its layout says.
    abreConsultaNotas();
    Query* q = fonte_->Notas();
    std::vector<std::pair<long long, int>> notas;
    for (; !q->Eof(); q->Next())
        notas.emplace_back(q->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsInteger(),
                           int(q->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger()));
    q->Close();
    auto layoutDe = [this](int empresa) -> const LayoutNotaSaida& {
        for (const auto& p : layout_.layoutsPorEmpresa)
            if (p.empresa == empresa) return p.layout();
        return layout_;
    };
    // A form that asks for its printer asks once for all its notes, before any note prints; not
    // confirmed, none of its notes prints.
    std::vector<const LayoutNotaSaida*> perguntados, recusados;
    for (const auto& nota : notas) {
        const LayoutNotaSaida& l = layoutDe(nota.second);
        if (&l == &layout_ || l.dialogo != DialogoAbertura::PrintDialog1 ||
            std::find(perguntados.begin(), perguntados.end(), &l) != perguntados.end())
            continue;
        perguntados.push_back(&l);
        if (!tela_->PrintDialog1.Execute()) recusados.push_back(&l);
    }
    for (const auto& [sequencial, empresa] : notas) {
        const LayoutNotaSaida& l = layoutDe(empresa);
        if (std::find(recusados.begin(), recusados.end(), &l) != recusados.end()) continue;
        MotorNotaSaida motor(*tela_, l);
        motor.dialogoConfirmado_ = std::find(perguntados.begin(), perguntados.end(), &l) != perguntados.end();
        motor.SoNota(sequencial);
        motor.Executa();
        temposBloqueio_.insert(temposBloqueio_.end(), motor.TemposBloqueioMs().begin(), motor.TemposBloqueioMs().end());
    }
}

}  // namespace printing
