-- The numbers of the payable titles a VAT-withholding voucher covers, in title order, joined
-- by ", "; empty for a voucher without titles.
CREATE OR REPLACE FUNCTION velmo_fis.pkg_comprovante_retencao_iva__retorna_titulos_comprovante(
  p_id_relacionamento_retencao_iva numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(string_agg(t.numero_titulo, ', ' ORDER BY t.numero_titulo, t.id_titulo_pagar), '')
    FROM velmo_fis.comprovante_retencao_iva_titulo ct
    JOIN velmo_fin.titulo_pagar t ON t.id_titulo_pagar = ct.id_titulo_pagar
   WHERE ct.id_relacionamento_retencao_iva = p_id_relacionamento_retencao_iva
$$;
