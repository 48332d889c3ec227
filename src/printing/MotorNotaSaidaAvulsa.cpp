// The service invoice of the stand-alone-invoice screen: the owner's notes, items and service
// tax, printed on the printer handed over. Nothing is numbered; each printed note's NF-e row is
// set to "A" in the session's transaction, which the screen commits after the call.
#include <QObject>

#include "frame/Rotinas.h"
#include "frame/U_VELMO_Texto.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Text.h"
#include "printing/MotorNotaSaidaEstado.h"
#include "printing/MotorNotaSaida_SQL.h"
#include "printing/U_ImpressaoNotaSaida.h"

namespace printing {

using platform::db::Query;

namespace avulsaservico {

class FonteNotaAvulsa : public FonteNotaSaida {
public:
    explicit FonteNotaAvulsa(ConsultasNotaAvulsa& d) : d_(d) {}
    Query* Notas() override { return d_.Q_NotaSaida(); }
    Query* Itens() override { return d_.Q_Itens(); }
    Query* Parametros() override { return nullptr; }
    Query* Frete() override { return nullptr; }
    qint64& NumeroNotaInicial() override { return numero_; }
    double ControlaFormulario() const override { return 0; }

private:
    ConsultasNotaAvulsa& d_;
    qint64 numero_ = 0;
};

const Bloco& blocoDe(const LayoutNotaSaida& l, const char* id) {
    for (const Bloco& b : l.blocos)
        if (b.id == QLatin1String(id)) return b;
    throw rtl::Exception(QStringLiteral("O leiaute %1 não tem o bloco %2.").arg(l.nome, QLatin1String(id)));
}

void abreDaNota(Query* q, const QVariant& sequencial) {
    q->Close();
    q->ParamByName(QStringLiteral("sequencial_nota_saida")).setValue(sequencial);
    q->Open();
}

}  // namespace avulsaservico

using avulsaservico::abreDaNota;
using avulsaservico::blocoDe;

MotorNotaSaida::MotorNotaSaida(ConsultasNotaAvulsa& dono, platform::print::DotMatrixPrinter& impressora,
                               const LayoutNotaSaida& layout)
    : dono_(&dono), layout_(layout), imp_(&impressora), e_(new Estado) {
    fonte_ = fontePropria_ = new avulsaservico::FonteNotaAvulsa(dono);
    db_ = &platform::db::Database::byName(QStringLiteral("Data_Base"));
}

void MotorNotaSaida::executaAvulsaServico() {
    preparaPagina();
    imp_->Abrir();
    imp_->Setup();  // a cancel does not stop the run
    Query* q = dono_->Q_NotaSaida();
    try {
        q->Close();
        q->Open();
        q->First();
        while (!q->Eof()) {
            // The marks stay open for the screen to commit; a note that fails is undone alone,
            // the notes printed before it keep theirs.
            if (!db_->inTransaction()) db_->startTransaction();
            platform::db::EmSavepoint(*db_, QStringLiteral("nota_avulsa_servico"), [this] { imprimeNotaAvulsa(); });
            q->Next();
            if (!q->Eof()) imp_->Novapagina();
        }
        q->Close();
    } catch (...) {
        if (imp_->Aberto()) {
            try {
                imp_->Fechar();
            } catch (...) {
                // the first failure is the one the user must see
            }
        }
        throw;
    }
    imp_->Fechar();
}

void MotorNotaSaida::regraCabecalhoAvulsa() {
    if (e_->linhaCorrente < layout_.linhaLimiteCorpo) return;
    if (e_->cabecalhoImpresso) imp_->Novapagina();  // a sheet of this note is full
    imprimeCampos(blocoDe(layout_, "cabecalho").campos, false);
    e_->cabecalhoImpresso = true;
    e_->linhaCorrente = layout_.primeiraLinhaCorpo;
}

void MotorNotaSaida::imprimeTextoCorpoAvulsa(const QString& texto) {
    const Bloco& b = blocoDe(layout_, "texto_corpo");
    QString t = Rotinas::RemoveAcentos(texto);
    if (!t.contains(QLatin1Char('\r'))) {
        imprime(e_->linhaCorrente, b.coluna, t, b.fonte);
        return;
    }
    t.remove(QLatin1Char('\n'));
    const QStringList partes = t.split(QLatin1Char('\r'));
    for (int i = 0; i < partes.size(); ++i) {
        if (i > 0) ++e_->linhaCorrente;
        imprime(e_->linhaCorrente, b.coluna, partes[i], b.fonte);
    }
}

void MotorNotaSaida::imprimeNotaAvulsa() {
    Query* n = dono_->Q_NotaSaida();
    const QVariant sequencial = n->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value();
    e_->cabecalhoImpresso = false;
    e_->linhaCorrente = 55;  // the header prints at once
    regraCabecalhoAvulsa();

    const Bloco& descricao = blocoDe(layout_, "descricao");
    Query* it = dono_->Q_Itens();
    abreDaNota(it, sequencial);
    e_->linhaCorrente = layout_.primeiraLinhaCorpo;
    for (it->First(); !it->Eof(); it->Next()) {
        const QString texto = velmo::TextoEmUmaLinha(Rotinas::RemoveAcentos(it->FieldByName(QStringLiteral("DESCRICAO")).AsString()));
        imprimeCampos(layout_.camposItem, false);
        for (int i = 0; i < descricao.limite; ++i) {
            if (i > 0) {
                if (texto.size() <= i * descricao.largura) break;
                ++e_->linhaCorrente;
                regraCabecalhoAvulsa();
            }
            imprime(e_->linhaCorrente, descricao.coluna, rtl::Copy(texto, i * descricao.largura + 1, descricao.largura),
                    descricao.fonte);
        }
        imprimeCampos(layout_.camposOutraLinha, false);
        ++e_->linhaCorrente;
        regraCabecalhoAvulsa();
    }
    it->Close();

    const Bloco& texto = blocoDe(layout_, "texto_corpo");
    e_->linhaCorrente = std::max(e_->linhaCorrente, texto.linha);
    const QString corpo = n->FieldByName(QStringLiteral("OBSERVACOES_CORPO")).AsString();
    bool primeira = true;
    for (int i = 0; i < texto.limite; ++i) {
        const QString parte = rtl::Copy(corpo, i * texto.largura + 1, texto.largura);
        if (parte.isEmpty()) continue;
        if (!primeira) ++e_->linhaCorrente;
        imprimeTextoCorpoAvulsa(parte);
        primeira = false;
    }

    const Bloco& tributacao = blocoDe(layout_, "tributacao");
    e_->linhaCorrente = std::max(e_->linhaCorrente, tributacao.linha);
    Query* t = dono_->Q_Tributacao();
    abreDaNota(t, sequencial);
    e_->linhaBloco = t;
    if (!t->Eof()) imprimeCampos(tributacao.campos, false);
    e_->linhaBloco = nullptr;
    t->Close();
    imprimeCampos(blocoDe(layout_, "total").campos, false);
    marcaNfeAvulsa();
}

void MotorNotaSaida::marcaNfeAvulsa() {
    platform::db::Sql m(QString::fromUtf8(Marca_Nfe_Avulsa_SQL));
    m.Bind("sequencial_nota_saida", dono_->Q_NotaSaida()->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value()).Exec();
}

void ImpressaoNotaSaidaAvulsaServicoSorvents(QObject* dono, platform::print::DotMatrixPrinter* impressora) {
    auto* consultas = dynamic_cast<ConsultasNotaAvulsa*>(dono);
    if (!consultas || !impressora)
        throw rtl::Exception(QStringLiteral("A tela de notas avulsas não foi informada: não há notas para imprimir."));
    MotorNotaSaida(*consultas, *impressora, LayoutSorvents()).Executa();
}

}  // namespace printing
