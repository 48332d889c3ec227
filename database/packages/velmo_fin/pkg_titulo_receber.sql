-- Receivable titles of billed notes: their final numbers.

-- Notes whose titles take their final number: notes of the given orders not printed, of a
-- company issuing NF-e in production, of a category with fiscal value, not yet sent as NF-e text.
CREATE OR REPLACE FUNCTION velmo_fin.pkg_titulo_receber__notas_numerar(p_pedidos numeric[])
RETURNS TABLE (sequencial_nota_saida numeric, nota_saida numeric)
LANGUAGE sql STABLE AS $$
  SELECT n.sequencial_nota_saida, n.nota_saida
    FROM velmo_mat.nota_saida n
    JOIN velmo_ven.parametros pa ON pa.codigo_empresa = n.codigo_empresa
    LEFT JOIN velmo_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = n.sequencial_categoria_pedido
   WHERE COALESCE(n.sq_pedido_remessa_conta_ordem, n.sequencial_pedido) = ANY (p_pedidos)
     AND COALESCE(n.situacao, ' ') <> 'I'
     AND pa.identificacao_ambiente_nfe = 1
     AND COALESCE(cp.gera_doc_sem_validade_fiscal, 0) = 0
     AND NOT EXISTS (SELECT 1 FROM velmo_mat.arquivo_texto_nfe a WHERE a.sequencial_nota_saida = n.sequencial_nota_saida)
$$;

-- The final number of a receivable title: the note number followed by the old number's part
-- from its first "-" on (nothing when it has none), after "ICMS Antecipado / " when the whole
-- title is the anticipated ICMS-ST.
CREATE OR REPLACE FUNCTION velmo_fin.pkg_titulo_receber__numero_titulo(p_nota numeric, p_numero varchar,
                                                                       p_valor numeric, p_valor_icmsst numeric)
RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CAST(CASE WHEN p_valor = p_valor_icmsst THEN 'ICMS Antecipado / ' ELSE '' END
              || CAST(p_nota AS text)
              || CASE WHEN velmo.pos(p_numero, '-') > 0
                      THEN substr(p_numero, CAST(velmo.pos(p_numero, '-') AS integer)) ELSE '' END AS varchar)
$$;

-- Renumbers the receivable titles of the notes of a load and its child loads. Titles already
-- numbered so are left untouched.
CREATE OR REPLACE PROCEDURE velmo_fin.pkg_titulo_receber__atualiza_numero_titulo_romaneio(p_romaneio numeric)
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE velmo_fin.titulo_receber t
     SET numero_titulo = x.novo
    FROM (SELECT tr.id_titulo_receber,
                 velmo_fin.pkg_titulo_receber__numero_titulo(nn.nota_saida, tr.numero_titulo, tr.valor,
                                                             tr.valor_icmsst_antecipado) novo
            FROM velmo_fin.pkg_titulo_receber__notas_numerar(ARRAY(
                   SELECT pe.sequencial_pedido FROM velmo_ven.pedido pe
                     JOIN velmo_ven.romaneio r ON r.sequencial_romaneio = pe.sequencial_romaneio
                    WHERE COALESCE(r.sequencial_romaneio_mestre, r.sequencial_romaneio) = p_romaneio)) nn
            JOIN velmo_fin.relacionamento_titulo_receber rt ON rt.sequencial_nota_saida = nn.sequencial_nota_saida
            JOIN velmo_fin.titulo_receber tr ON tr.id_titulo_receber = rt.id_titulo_receber) x
   WHERE t.id_titulo_receber = x.id_titulo_receber
     AND t.numero_titulo IS DISTINCT FROM x.novo;
END $$;

-- The same for the butcher notes of the load's own orders, each title by its own note, and
-- the payable titles of those notes: the old number's letters (no "-", trimmed), the note
-- number, and the old number's part from its first "-" on, or "-" and the title's place among
-- the note's payable titles when it has none.
CREATE OR REPLACE PROCEDURE velmo_fin.pkg_titulo_receber__atualiza_numero_titulo_marchant(p_romaneio numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_pedidos numeric[];
BEGIN
  v_pedidos := ARRAY(SELECT pe.sequencial_pedido FROM velmo_ven.pedido pe WHERE pe.sequencial_romaneio = p_romaneio);

  UPDATE velmo_fin.titulo_receber t
     SET numero_titulo = x.novo
    FROM (SELECT tr.id_titulo_receber,
                 velmo_fin.pkg_titulo_receber__numero_titulo(nn.nota_saida, tr.numero_titulo, tr.valor,
                                                             tr.valor_icmsst_antecipado) novo
            FROM velmo_fin.pkg_titulo_receber__notas_numerar(v_pedidos) nn
            JOIN velmo_fin.relacionamento_titulo_receber rt ON rt.sequencial_nota_saida = nn.sequencial_nota_saida
            JOIN velmo_fin.titulo_receber tr ON tr.id_titulo_receber = rt.id_titulo_receber) x
   WHERE t.id_titulo_receber = x.id_titulo_receber
     AND t.numero_titulo IS DISTINCT FROM x.novo;

  UPDATE velmo_fin.titulo_pagar t
     SET numero_titulo = x.novo
    FROM (SELECT tp.id_titulo_pagar,
                 CAST(trim(replace(COALESCE(velmo.so_caracter(tp.numero_titulo), ''), '-', ''))
                      || CAST(nn.nota_saida AS text)
                      || CASE WHEN velmo.pos(tp.numero_titulo, '-') > 0
                              THEN substr(tp.numero_titulo, CAST(velmo.pos(tp.numero_titulo, '-') AS integer))
                              ELSE '-' || row_number() OVER (PARTITION BY nn.sequencial_nota_saida
                                                             ORDER BY tp.id_titulo_pagar) END AS varchar) novo
            FROM velmo_fin.pkg_titulo_receber__notas_numerar(v_pedidos) nn
            JOIN velmo_fin.relacionamento_titulo_pagar rp ON rp.sequencial_nota_saida = nn.sequencial_nota_saida
            JOIN velmo_fin.titulo_pagar tp ON tp.id_titulo_pagar = rp.id_titulo_pagar) x
   WHERE t.id_titulo_pagar = x.id_titulo_pagar
     AND t.numero_titulo IS DISTINCT FROM x.novo;
END $$;
