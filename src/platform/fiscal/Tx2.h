#pragma once
// The TX2 reader: the line-oriented key=value text in which documents reach the kit. A pure
// function of the text (no layout, no database), so the fuzz target calls it as the kit does.
//
// Grammar: lines joined by CR LF; "INCLUIR" ... "SALVAR" per document; inside a document
// "INCLUIRITEM"/"SALVARITEM", "INCLUIRCOBRANCA"/"SALVARCOBRANCA" and "INCLUIRPARTE=X"/
// "SALVARPARTE=X" (parts nest, items and billing blocks do not); "KEY=value" data lines. Commands
// and keys are compared without letter case. A batch is the bare concatenation of documents;
// "ignorarmodo=true" after a document belongs to that document; "Formato=tx2" and "NumLote=" framing
// lines are accepted before the documents.
#include <QString>
#include <vector>

namespace platform::fiscal::tx2 {

struct Linha {
    QString chave;  // as written
    QString valor;
    int numero = 0;  // 1-based line of the text
};

struct Bloco {
    enum Tipo { Documento, Item, Cobranca, Parte };
    Tipo tipo = Documento;
    QString nome;  // the part's name for Parte
    int linha = 0;  // line of the opening command
    std::vector<Linha> linhas;
    std::vector<Bloco> filhos;
};

struct Documento {
    Bloco raiz;
    bool ignorarModo = false;
};

struct Lote {
    std::vector<Documento> documentos;
    QString numeroLote;  // of a "NumLote=" line, when there is one
};

// Raises ErroKit (platform/fiscal/Erros.h) naming the line for any break of the grammar.
Lote Ler(const QString& texto);

// The kind of block as its opening command names it ("INCLUIRITEM", "INCLUIRPARTE=DI").
QString NomeBloco(const Bloco& b);

}  // namespace platform::fiscal::tx2
