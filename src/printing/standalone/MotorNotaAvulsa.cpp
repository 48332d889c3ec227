#include "printing/standalone/MotorNotaAvulsa.h"

#include <QSettings>
#include <QStringList>

#include "frame/Rotinas.h"
#include "frame/U_VELMO_Texto.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Format.h"
#include "printing/CamposImpressao.h"
#include "printing/ExecucaoDocumentos.h"
#include "printing/MotorNotaSaida.h"
#include "printing/standalone/MotorNotaAvulsa_SQL.h"

namespace printing {

using platform::db::Field;
using platform::db::Query;
using platform::db::Sql;

namespace motoravulsa {

const char kLinhaCif[] = "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ ";

}  // namespace motoravulsa

struct MotorNotaAvulsa::Estado {
    std::unique_ptr<Query> notas, itens, parcelas, grupos;
    QStringList observacoes;  // the observation lines' pieces, with their columns
    std::vector<int> colunasObservacao;
    int linhasParcelas = 0;
    qint64 numero = 0;
};

MotorNotaAvulsa::MotorNotaAvulsa(QObject* dono, platform::print::DotMatrixPrinter& impressora, const LayoutNotaAvulsa& layout)
    : dono_(dono), imp_(impressora), layout_(layout), db_(&platform::db::Database::byName(QStringLiteral("Data_Base"))),
      e_(std::make_unique<Estado>()) {}

MotorNotaAvulsa::~MotorNotaAvulsa() = default;

QString MotorNotaAvulsa::sql(const char* texto) const { return ComEtiqueta(QString::fromUtf8(texto), layout_.etiqueta); }

std::unique_ptr<Query> MotorNotaAvulsa::abre(const char* texto, const char* parametro) {
    auto q = std::make_unique<Query>();
    q->SetSql(sql(texto));
    q->ParamByName(QString::fromLatin1(parametro))
        .setValue(e_->notas->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
    q->Open();
    return q;
}

void MotorNotaAvulsa::Executa() {
    // The closings are committed with the job; work the caller left open is not ended here.
    ExigeSemTransacao(*db_);
    e_->notas = std::make_unique<Query>();
    e_->notas->SetSql(sql(layout_.consulta == ConsultaAvulsa::Completa ? Notas_Avulsas_SQL : Notas_Avulsas_Sem_Hora_SQL));
    e_->notas->Open();
    imp_.FonteTamanhoPadrao = layout_.pitch;
    imp_.TamanhoQteLPP = layout_.lpp;
    imp_.TamanhoQteLinhas = layout_.linhas;
    imp_.TamanhoQteColunas = layout_.colunas;
    if (layout_.defineGerenciador) imp_.UsaGerenciadorImpr = layout_.gerenciador;
    imp_.Abrir();
    imp_.Setup();  // its answer is not looked at
    Query* q = e_->notas.get();
    bool inicio = true;
    ExecutaDocumentos(*db_, imp_,
                      {[&] {
                           inicio ? q->First() : q->Next();
                           inicio = false;
                           return !q->Eof();
                       },
                       [&] { return prepara(); },
                       [&] {
                           imprimeNota();
                           fecha();
                       },
                       [&] {
                           e_->itens.reset();
                           e_->parcelas.reset();
                           e_->grupos.reset();
                       }});
    e_->notas.reset();
}

QString MotorNotaAvulsa::textoParcela() const {
    // Number, two blanks, due date, two blanks, value.
    Query* p = e_->parcelas.get();
    return p->FieldByName(QStringLiteral("NUMERO_TITULO")).AsString() + QStringLiteral("  ") +
           TextoDaColuna(&p->FieldByName(QStringLiteral("DATA_VENCIMENTO")), QString()) + QStringLiteral("  ") +
           rtl::FormatFloat(QStringLiteral("###,###,##0.00"), p->FieldByName(QStringLiteral("VALOR")).AsDecimal());
}

QStringList MotorNotaAvulsa::pedacosDescricao(const QString& descricao) const {
    const QString t = layout_.descricaoComoGravada ? descricao : velmo::TextoEmUmaLinha(Rotinas::RemoveAcentos(descricao));
    return Pedacos(t, layout_.pedacoDescricao, layout_.pedacosDescricao);
}

bool MotorNotaAvulsa::prepara() {
    // Everything the product block prints is read and counted before anything is drawn.
    Query* n = e_->notas.get();
    e_->itens = abre(layout_.unidadeDoProduto ? Itens_Avulsa_SQL : Itens_Avulsa_Unidade_Linha_SQL, "seq_nota");
    e_->parcelas = abre(Parcelas_Avulsa_SQL, "sequencial_nota_saida");
    e_->grupos = abre(Observacoes_Grupo_Avulsa_SQL, "sequencial_nota");
    int linhas = 0;
    for (e_->itens->First(); !e_->itens->Eof(); e_->itens->Next())
        linhas += std::max(1, int(pedacosDescricao(e_->itens->FieldByName(QStringLiteral("DESCRICAO")).AsString()).size()));
    e_->observacoes.clear();
    e_->colunasObservacao.clear();
    for (const QString& p : Pedacos(velmo::TextoEmUmaLinha(n->FieldByName(QStringLiteral("OBSERVACOES_CORPO")).AsString()),
                                    layout_.pedacoCorpo, layout_.pedacosCorpo)) {
        e_->observacoes << p;
        e_->colunasObservacao.push_back(layout_.colunaObservacao);
    }
    for (e_->grupos->First(); !e_->grupos->Eof(); e_->grupos->Next()) {
        const QStringList pedacos = Pedacos(velmo::TextoEmUmaLinha(e_->grupos->FieldByName(QStringLiteral("OBSERVACAO")).AsString()),
                                            layout_.pedacoGrupo, layout_.pedacosGrupo);
        for (int i = 0; i < pedacos.size(); ++i) {
            e_->observacoes << pedacos[i];
            e_->colunasObservacao.push_back(i == 0 ? layout_.colunaObservacao : layout_.colunaGrupoSeguinte);
        }
    }
    linhas += int(e_->observacoes.size());
    const bool cif = n->FieldByName(QStringLiteral("TIPO_FRETE")).AsString() == QLatin1String("1") &&
                     n->FieldByName(QStringLiteral("FRETE")).AsDecimal() > rtl::Decimal(0);
    if (cif) ++linhas;
    if (linhas > layout_.capacidade) return false;
    if (layout_.parcelas == ParcelasAvulsa::Fluindo) {
        // Instalments that would need a line past their area run into the product block.
        QStringList textos;
        for (e_->parcelas->First(); !e_->parcelas->Eof(); e_->parcelas->Next()) textos << textoParcela();
        int ultima = layout_.linhaParcelas;
        for (const TextoPosicionado& t : ParcelasFluindo(textos, layout_.linhaParcelas, layout_.limiteColunaParcelas))
            ultima = std::max(ultima, t.linha);
        if (ultima > layout_.ultimaLinhaParcelas) return false;
    }
    return true;
}

void MotorNotaAvulsa::imprime(int linha, int coluna, const QString& texto, unsigned fonte) {
    if (texto.isEmpty()) return;
    if (fonte == 0)
        imp_.Imp(linha, coluna, texto);
    else
        imp_.ImpF(linha, coluna, texto, fonte);
}

QString MotorNotaAvulsa::valorNomeado(const QString& nome, const Campo& c) {
    Query* n = e_->notas.get();
    auto col = [&](const char* x) { return n->FieldByName(QLatin1String(x)).AsString(); };
    const bool exterior = col("TIPO_PESSOA") == QLatin1String("E");
    if (nome == QLatin1String("numero_nota")) return rtl::FormatFloat(QStringLiteral("000000"), (long long)e_->numero);
    if (nome == QLatin1String("documento")) {
        if (exterior) return QStringLiteral("00.000.000/0000-00");
        const QString g = Rotinas::SomenteNumeros(col("CGC_CLIENTE"));
        return col("TIPO_PESSOA") == QLatin1String("J") ? MascaraCnpj(g) : MascaraCpf(g);
    }
    if (nome == QLatin1String("inscricao")) return exterior ? QStringLiteral("ISENTO") : col("INSCRICAO_ESTADUAL_CLIENTE");
    if (nome == QLatin1String("cfop")) return FormataCfop(col("CODIGO_NATUREZA_OPERACAO"));
    if (nome == QLatin1String("descricao_uma_linha"))
        return velmo::TextoEmUmaLinha(Rotinas::RemoveAcentos(e_->itens->FieldByName(QStringLiteral("DESCRICAO")).AsString()));
    if (nome == QLatin1String("frete_caixa"))
        return col("TIPO_FRETE") == QLatin1String("2") ? rtl::FormatFloat(c.mascara, n->FieldByName(QStringLiteral("FRETE")).AsDecimal())
                                                       : QStringLiteral("0,00");
    throw rtl::Exception(QStringLiteral("Valor de impressão desconhecido no leiaute %1: %2.").arg(layout_.nome, nome));
}

QString MotorNotaAvulsa::textoDoCampo(const Campo& c, Query* linhaBloco) {
    QString t;
    switch (c.origem) {
        case Origem::Fixo: t = c.dado; break;
        case Origem::Nota: t = TextoDaColuna(e_->notas->FindField(c.dado), c.mascara); break;
        case Origem::Item: t = TextoDaColuna(e_->itens ? e_->itens->FindField(c.dado) : nullptr, c.mascara); break;
        case Origem::Valor: t = valorNomeado(c.dado, c); break;
        case Origem::Linha: t = TextoDaColuna(linhaBloco ? linhaBloco->FindField(c.dado) : nullptr, c.mascara); break;
    }
    return AcabaCampo(t, c);
}

void MotorNotaAvulsa::imprimeCampos(const std::vector<Campo>& campos, int linha, Query* linhaBloco) {
    for (const Campo& c : campos) {
        if (!c.condicao.isEmpty())
            throw rtl::Exception(QStringLiteral("Condição de impressão desconhecida no leiaute %1: %2.").arg(layout_.nome, c.condicao));
        imprime(c.corrente ? linha + c.linha : c.linha, c.coluna, textoDoCampo(c, linhaBloco), c.fonte);
    }
}

void MotorNotaAvulsa::imprimeNota() {
    Query* n = e_->notas.get();
    e_->numero = n->FieldByName(QStringLiteral("NOTA_SAIDA")).AsInteger();
    imprimeCampos(layout_.cabecalho, 0);

    // Instalments.
    Query* p = e_->parcelas.get();
    if (layout_.parcelas == ParcelasAvulsa::Fluindo) {
        QStringList textos;
        for (p->First(); !p->Eof(); p->Next()) textos << textoParcela();
        for (const TextoPosicionado& t : ParcelasFluindo(textos, layout_.linhaParcelas, layout_.limiteColunaParcelas))
            imprime(t.linha, t.coluna, t.texto, 0);
    } else {
        std::size_t i = 0;
        for (p->First(); !p->Eof() && i < layout_.posicoes.size(); p->Next(), ++i) {
            const PosicaoTitulo& s = layout_.posicoes[i];
            imprime(s.linha, s.numero, p->FieldByName(QStringLiteral("NUMERO_TITULO")).AsString(), 0);
            imprime(s.linha, s.vencimento, TextoDaColuna(&p->FieldByName(QStringLiteral("DATA_VENCIMENTO")), QString()), 0);
            imprime(s.linha, s.valor,
                    Rotinas::AlinhaDireita(rtl::FormatFloat(QStringLiteral("###,###,##0.00"), p->FieldByName(QStringLiteral("VALOR")).AsDecimal()), 10),
                    0);
        }
    }

    // Product block: items and their description pieces, the observation lines, the blank line,
    // the CIF line.
    Query* it = e_->itens.get();
    int linha = layout_.primeiraLinha - 1, contadas = 0;
    for (it->First(); !it->Eof(); it->Next()) {
        ++linha;
        ++contadas;
        imprimeCampos(layout_.linhaItem, linha);
        const QStringList pedacos = pedacosDescricao(it->FieldByName(QStringLiteral("DESCRICAO")).AsString());
        for (int i = 0; i < pedacos.size(); ++i) {
            if (i > 0) ++linha, ++contadas;
            imprime(linha, layout_.colunaDescricao, pedacos[i], 0);
        }
    }
    ++linha;
    for (int i = 0; i < e_->observacoes.size(); ++i) {
        imprime(linha, e_->colunasObservacao[size_t(i)], e_->observacoes[i], 0);
        ++linha;
        ++contadas;
    }
    if (contadas < layout_.linhaEmBrancoAbaixoDe) ++linha;
    if (n->FieldByName(QStringLiteral("TIPO_FRETE")).AsString() == QLatin1String("1") &&
        n->FieldByName(QStringLiteral("FRETE")).AsDecimal() > rtl::Decimal(0))
        imprime(linha, layout_.colunaCif,
                QString::fromUtf8(motoravulsa::kLinhaCif) +
                    rtl::FormatFloat(QStringLiteral("#,###,##0.00"), n->FieldByName(QStringLiteral("FRETE")).AsDecimal()),
                0);

    imprimeCampos(layout_.rodape, 0);

    // Additional data: the producer line, the additional observations.
    int adicional = layout_.linhaProdutor;
    if (layout_.linhaProdutor > 0) {
        const QString sif = n->FieldByName(QStringLiteral("SIF")).AsString().trimmed();
        if (!sif.isEmpty()) {
            const int empresa = int(n->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger());
            QString nome = n->FieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA")).AsString();
            for (const Produtor& pr : layout_.produtores)
                if (pr.empresa == empresa)
                    nome = QSettings().value(QStringLiteral("ImpressaoNotaAvulsa/%1/Produtor%2").arg(layout_.nome).arg(empresa), pr.nome).toString();
            const QString texto = velmo::TextoEmUmaLinha(QStringLiteral("MERCADORIA PRODUZIDA POR ") + nome + QStringLiteral(" SIF ") + sif);
            for (const QString& pedaco : Pedacos(texto, layout_.pedacoAdicionais, layout_.pedacosProdutor))
                imprime(adicional++, layout_.colunaAdicionais, pedaco, 0);
        }
        for (const QString& pedaco : Pedacos(velmo::TextoEmUmaLinha(n->FieldByName(QStringLiteral("OBSERVACOES_ADICIONAIS")).AsString()),
                                             layout_.pedacoAdicionais, layout_.pedacosAdicionais))
            imprime(adicional++, layout_.colunaAdicionais, pedaco, 0);
    }
    if (layout_.linhaResumo > 0) {
        auto r = abre(Resumo_Icms_Avulsa_SQL, "sequencial_nota_saida");
        int l = layout_.linhaResumo;
        for (r->First(); !r->Eof(); r->Next()) imprimeCampos(layout_.resumo, ++l, r.get());
    }
    if (layout_.linhaClassificacoes > 0 && !layout_.colunasClassificacao.empty()) {
        auto r = abre(Classificacoes_Avulsa_SQL, "seq_nota");
        const std::size_t porLinha = layout_.colunasClassificacao.size();
        std::size_t i = 0;
        for (r->First(); !r->Eof() && i < 2 * porLinha; r->Next(), ++i)
            imprime(layout_.linhaClassificacoes + int(i / porLinha), layout_.colunasClassificacao[i % porLinha],
                    r->FieldByName(QStringLiteral("CODIGO_CLASSIFICACAO")).AsString() + QLatin1Char('-') +
                        r->FieldByName(QStringLiteral("CLASSIFICACAO_FISCAL")).AsString(),
                    0);
    }
    imprimeCampos(layout_.canhoto, 0);
    if (layout_.linhaCopia > 0) {
        imprimeCampos(layout_.cabecalhoCopia, 0);
        int l = layout_.linhaCopia - 1;
        for (it->First(); !it->Eof(); it->Next()) imprimeCampos(layout_.copia, ++l);
    }
}

void MotorNotaAvulsa::fecha() {
    Query* n = e_->notas.get();
    if (n->FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("I")) return;
    Sql f(sql(Fecha_Avulsa_SQL));
    f.Bind("sequencial_nota_saida", n->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsInteger())
        .Bind("nota", (long long)e_->numero)
        .Bind("empresa", n->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger())
        .Bind("grava_numero", layout_.gravaNumero ? 1 : 0)
        .Exec();
}

}  // namespace printing
