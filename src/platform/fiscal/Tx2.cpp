#include "platform/fiscal/Tx2.h"

#include <QStringList>

#include "platform/fiscal/Erros.h"

namespace platform::fiscal::tx2 {

namespace {

// Parts inside parts are as deep as the layout goes (item, declaration, addition); a text deeper
// than this is not a document.
constexpr int kProfundidadeMaxima = 8;

QString Rotulo(int n) { return QStringLiteral("Linha %1 do TX2: ").arg(n); }

[[noreturn]] void Falha(int n, const QString& m) { throw ErroTx2(Rotulo(n) + m); }

bool Igual(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

}  // namespace

QString NomeBloco(const Bloco& b) {
    switch (b.tipo) {
        case Bloco::Documento: return QStringLiteral("INCLUIR");
        case Bloco::Item: return QStringLiteral("INCLUIRITEM");
        case Bloco::Cobranca: return QStringLiteral("INCLUIRCOBRANCA");
        case Bloco::Parte: return QStringLiteral("INCLUIRPARTE=") + b.nome;
    }
    return {};
}

Lote Ler(const QString& texto) {
    Lote lote;
    // The open blocks, the document first; pointers stay valid because a block's children are
    // only appended to while it is the innermost open block.
    std::vector<Bloco*> abertos;
    const QStringList linhas = texto.split(u'\n');
    int numero = 0;
    for (QString linha : linhas) {
        ++numero;
        if (linha.endsWith(u'\r')) linha.chop(1);
        const QString t = linha.trimmed();
        if (t.isEmpty()) continue;
        const qsizetype igual = t.indexOf(u'=');
        const QString comando = igual < 0 ? t : t.left(igual).trimmed();
        const QString argumento = igual < 0 ? QString() : t.mid(igual + 1).trimmed();

        if (abertos.empty()) {
            if (igual < 0 && Igual(comando, "INCLUIR")) {
                lote.documentos.push_back({});
                Bloco& raiz = lote.documentos.back().raiz;
                raiz.tipo = Bloco::Documento;
                raiz.linha = numero;
                abertos.push_back(&raiz);
            } else if (igual >= 0 && Igual(comando, "ignorarmodo")) {
                if (lote.documentos.empty()) Falha(numero, QStringLiteral("\"ignorarmodo\" antes de qualquer documento."));
                lote.documentos.back().ignorarModo = Igual(argumento, "true");
            } else if (igual >= 0 && Igual(comando, "Formato")) {
                if (!Igual(argumento, "tx2")) Falha(numero, QStringLiteral("formato \"%1\" desconhecido.").arg(argumento));
            } else if (igual >= 0 && Igual(comando, "NumLote")) {
                lote.numeroLote = argumento;
            } else if (igual < 0 && Igual(comando, "SALVAR")) {
                Falha(numero, QStringLiteral("\"SALVAR\" sem \"INCLUIR\"."));
            } else {
                Falha(numero, QStringLiteral("\"%1\" fora de um documento (falta \"INCLUIR\").").arg(t.left(60)));
            }
            continue;
        }

        Bloco& atual = *abertos.back();
        auto abre = [&](Bloco::Tipo tipo, const QString& nome) {
            if (static_cast<int>(abertos.size()) >= kProfundidadeMaxima)
                Falha(numero, QStringLiteral("grupos aninhados demais."));
            atual.filhos.push_back({});
            Bloco& b = atual.filhos.back();
            b.tipo = tipo;
            b.nome = nome;
            b.linha = numero;
            abertos.push_back(&b);
        };
        auto fecha = [&](Bloco::Tipo tipo, const QString& nome, const QString& marcador) {
            if (atual.tipo != tipo || (tipo == Bloco::Parte && atual.nome.compare(nome, Qt::CaseInsensitive) != 0))
                Falha(numero, QStringLiteral("\"%1\" fecha o grupo \"%2\" aberto na linha %3.")
                                  .arg(marcador, NomeBloco(atual))
                                  .arg(atual.linha));
            abertos.pop_back();
        };

        if (igual < 0) {
            if (Igual(comando, "SALVAR")) {
                fecha(Bloco::Documento, {}, QStringLiteral("SALVAR"));
            } else if (Igual(comando, "INCLUIR")) {
                Falha(numero, QStringLiteral("\"INCLUIR\" dentro do documento aberto na linha %1 (falta \"SALVAR\").")
                                  .arg(abertos.front()->linha));
            } else if (Igual(comando, "INCLUIRITEM") || Igual(comando, "INCLUIRCOBRANCA")) {
                if (atual.tipo != Bloco::Documento)
                    Falha(numero, QStringLiteral("\"%1\" dentro do grupo \"%2\" aberto na linha %3.")
                                      .arg(comando.toUpper(), NomeBloco(atual))
                                      .arg(atual.linha));
                abre(Igual(comando, "INCLUIRITEM") ? Bloco::Item : Bloco::Cobranca, {});
            } else if (Igual(comando, "SALVARITEM")) {
                fecha(Bloco::Item, {}, QStringLiteral("SALVARITEM"));
            } else if (Igual(comando, "SALVARCOBRANCA")) {
                fecha(Bloco::Cobranca, {}, QStringLiteral("SALVARCOBRANCA"));
            } else {
                Falha(numero, QStringLiteral("\"%1\" não é um comando nem um campo (chave=valor).").arg(t.left(60)));
            }
            continue;
        }
        if (Igual(comando, "INCLUIRPARTE")) {
            if (argumento.isEmpty()) Falha(numero, QStringLiteral("\"INCLUIRPARTE\" sem o nome do grupo."));
            abre(Bloco::Parte, argumento);
            continue;
        }
        if (Igual(comando, "SALVARPARTE")) {
            fecha(Bloco::Parte, argumento, QStringLiteral("SALVARPARTE=") + argumento);
            continue;
        }
        if (comando.isEmpty()) Falha(numero, QStringLiteral("campo sem chave."));
        // The value keeps its inner text as written; only the line's ends were trimmed.
        atual.linhas.push_back({comando, argumento, numero});
    }
    if (!abertos.empty())
        Falha(numero, QStringLiteral("o grupo \"%1\" aberto na linha %2 não foi fechado.")
                          .arg(NomeBloco(*abertos.back()))
                          .arg(abertos.back()->linha));
    if (lote.documentos.empty()) throw ErroTx2(QStringLiteral("O lote TX2 não tem nenhum documento (\"INCLUIR\")."));
    return lote;
}

}  // namespace platform::fiscal::tx2
